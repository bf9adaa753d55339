#pragma once
// What the DUATS tests share: a scratch data folder with the program's
// sub-folders, a fixed clock, a session ticked until it ends, and an
// in-memory line that hands over one queued chunk per read.

#include "DuatsConnection.h"
#include "ProcessCommands.h"
#include "ScratchFolder.h"

#include <chrono>
#include <deque>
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

class CMemoryConnection : public IDuatsConnection {
public:
    explicit CMemoryConnection(std::deque<std::string>* chunks, std::string* sent, bool modem = false)
        : m_chunks(chunks), m_sent(sent), m_bModem(modem) {}

    int ReadBytes(char* buffer, int size) override
    {
        if (m_chunks->empty())
            return 0;
        std::string& chunk = m_chunks->front();
        const int count = std::min(size, static_cast<int>(chunk.size()));
        chunk.copy(buffer, static_cast<size_t>(count));
        chunk.erase(0, static_cast<size_t>(count));
        if (chunk.empty())
            m_chunks->pop_front();
        return count;
    }
    void WriteBytes(const char* data, int length) override { m_sent->append(data, static_cast<size_t>(length)); }
    std::string GetFailure() override { return {}; }
    bool DoublesByte255() const override { return !m_bModem; }
    bool IsModem() const override { return m_bModem; }

private:
    std::deque<std::string>* m_chunks;
    std::string* m_sent;
    bool m_bModem;
};
