#pragma once
// A line to the DUATS host held in memory: each read hands over what is
// left of the first queued chunk, so a test or a fuzzer decides exactly how
// the host's bytes are cut into reads. What the session sends is kept.

#include "DuatsConnection.h"

#include <algorithm>
#include <deque>
#include <string>

class CChunkedConnection : public IDuatsConnection {
public:
    CChunkedConnection(std::deque<std::string> chunks, bool modem) : m_chunks(std::move(chunks)), m_bModem(modem) {}

    int ReadBytes(char* buffer, int size) override
    {
        if (m_chunks.empty())
            return 0;
        std::string& chunk = m_chunks.front();
        const int count = std::min(size, static_cast<int>(chunk.size()));
        chunk.copy(buffer, static_cast<size_t>(count));
        chunk.erase(0, static_cast<size_t>(count));
        if (chunk.empty())
            m_chunks.pop_front();
        return count;
    }
    void WriteBytes(const char* data, int length) override { m_sent.append(data, static_cast<size_t>(length)); }
    std::string GetFailure() override { return {}; }
    bool DoublesByte255() const override { return !m_bModem; }
    bool IsModem() const override { return m_bModem; }

    const std::string& GetSent() const { return m_sent; }

private:
    std::deque<std::string> m_chunks;
    bool m_bModem;
    std::string m_sent;
};
