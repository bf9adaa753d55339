#include "GarminFrameScanner.h"

#include "GarminSerialPacket.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kDle = CGarminSerialPacket::kDle;
constexpr std::uint8_t kEtx = CGarminSerialPacket::kEtx;

} // namespace

void CGarminFrameScanner::Append(const std::uint8_t* bytes, size_t count)
{
    m_held.insert(m_held.end(), bytes, bytes + std::min(count, GetFreeSize()));
}

CGarminFrameScanner::EMatch CGarminFrameScanner::MatchAt(size_t start, size_t& length) const
{
    const size_t end = m_held.size();
    // A DLE followed by a second DLE is stuffing, not a start.
    if (m_held[start] != kDle || (start + 1 < end && m_held[start + 1] == kDle))
        return EMatch::NotAFrame;
    size_t pos = start + 2;  // past the DLE and the id
    if (pos > end)
        return EMatch::Incomplete;
    // One stuffed byte: a DLE must come twice; a lone one means this was no frame.
    auto readStuffed = [&](std::uint8_t& byte) {
        if (pos >= end)
            return EMatch::Incomplete;
        byte = m_held[pos++];
        if (byte != kDle)
            return EMatch::Frame;
        if (pos >= end)
            return EMatch::Incomplete;
        return m_held[pos++] == kDle ? EMatch::Frame : EMatch::NotAFrame;
    };
    std::uint8_t size = 0;
    EMatch match = readStuffed(size);
    for (int i = 0; i < size + 1 && match == EMatch::Frame; ++i) {  // data, then the checksum
        std::uint8_t byte = 0;
        match = readStuffed(byte);
    }
    if (match != EMatch::Frame)
        return match;
    if (pos + 2 > end)
        return EMatch::Incomplete;
    if (m_held[pos] != kDle || m_held[pos + 1] != kEtx)
        return EMatch::NotAFrame;
    length = pos + 2 - start;
    return EMatch::Frame;
}

bool CGarminFrameScanner::HoldsFrame() const
{
    size_t length = 0;
    for (size_t start = 0; start < m_held.size(); ++start) {
        if (MatchAt(start, length) == EMatch::Frame)
            return true;
    }
    return false;
}

bool CGarminFrameScanner::Next(std::vector<std::uint8_t>& frame)
{
    size_t firstIncomplete = m_held.size();
    for (size_t start = 0; start < m_held.size(); ++start) {
        size_t length = 0;
        const EMatch match = MatchAt(start, length);
        if (match == EMatch::Frame) {
            frame.assign(m_held.begin() + static_cast<long>(start), m_held.begin() + static_cast<long>(start + length));
            m_held.erase(m_held.begin(), m_held.begin() + static_cast<long>(start + length));
            return true;
        }
        if (match == EMatch::Incomplete && firstIncomplete == m_held.size())
            firstIncomplete = start;
    }
    // Bytes before the first start that could still be completed are noise.
    m_held.erase(m_held.begin(), m_held.begin() + static_cast<long>(firstIncomplete));
    if (GetFreeSize() == 0) {
        // A full buffer with no frame: nothing older than the longest frame
        // can be part of one.
        m_held.erase(m_held.begin(), m_held.end() - static_cast<long>(kLongestFrame));
    }
    return false;
}
