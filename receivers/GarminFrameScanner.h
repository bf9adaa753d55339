#pragma once
// Finds Garmin serial frames in the bytes of successive reads. A frame is
// recognised by walking its structure (id, stuffed size, that many stuffed
// data bytes, stuffed checksum, DLE ETX), so a "10 10 03" inside the data
// never ends a frame early, and bytes that start no frame (line noise, the
// tail of a frame cut off) are skipped. A frame with a wrong checksum is
// still a frame: the link answers it with a NAK.

#include <cstddef>
#include <cstdint>
#include <vector>

class CGarminFrameScanner {
public:
    static constexpr size_t kBufferBytes = 1024;
    // DLE, id, size (2), 255 data bytes (2 each), checksum (2), DLE, ETX.
    static constexpr size_t kLongestFrame = 518;

    size_t GetHeldCount() const { return m_held.size(); }
    // How many bytes the next read may bring.
    size_t GetFreeSize() const { return kBufferBytes - m_held.size(); }

    // Keeps the bytes of a read (at most GetFreeSize of them are taken).
    void Append(const std::uint8_t* bytes, size_t count);
    // Takes the first whole frame out of the held bytes, together with
    // whatever came before it. False, holding the bytes, when there is none
    // yet; a full buffer then keeps only what could still become a frame.
    bool Next(std::vector<std::uint8_t>& frame);
    void Clear() { m_held.clear(); }
    // Whether Next would find a frame.
    bool HoldsFrame() const;

private:
    enum class EMatch { Frame, NotAFrame, Incomplete };
    // Whether a frame starts at the held byte start; its length when it does.
    EMatch MatchAt(size_t start, size_t& length) const;

    std::vector<std::uint8_t> m_held;
};
