#pragma once
// What the DUATS tests share: a scratch data folder with the program's
// sub-folders, a fixed clock and a session ticked until it ends.

#include "ProcessCommands.h"
#include "ScratchFolder.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

// 2026-03-04 05:06:07 UTC.
constexpr std::time_t kFixedNow = 1772600767;

inline ClockSource FixedClock()
{
    return [] { return kFixedNow; };
}

// A data folder (ending in its separator) with WeatherBriefings and TempWX.
inline std::string MakeDataFolder(const std::filesystem::path& scratch)
{
    std::filesystem::create_directories(scratch / "data" / "WeatherBriefings");
    std::filesystem::create_directories(scratch / "data" / "TempWX");
    return (scratch / "data").string() + "/";
}

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Ticks until the script is done or the session aborted; false after the
// time allowed.
inline bool RunSession(CProcessCommands& session, std::chrono::milliseconds allowed = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + allowed;
    while (std::chrono::steady_clock::now() < deadline) {
        if (session.ProcessInput() || session.IsAborted())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Ticks until the condition holds; false after the time allowed.
template <class Condition>
bool TickUntil(CProcessCommands& session, Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        session.ProcessInput();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
