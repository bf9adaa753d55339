#pragma once
// Plain integer types and constants shared by the message and thread code.

#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD STILL_ACTIVE = 259;

// Message numbers: quit ends a message loop; user and application ranges are ours.
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;

// Thread start flags.
constexpr DWORD CREATE_SUSPENDED = 0x4;

// Suspends the calling thread.
void Sleep(DWORD milliseconds);
