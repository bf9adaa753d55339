#pragma once
// Colours that the toolbar buttons and the tab icons share, so that a route
// or a cloud looks the same on both.

inline constexpr int kRouteMagenta = 0xA1386E;
inline constexpr int kCloudGrey = 0x8890A0;
