#pragma once
// Packs nibbles into bytes, high half first, as CGDImage::PutNibble does; a
// final half byte is left with 0 in its low half.

#include <cstddef>
#include <cstdint>
#include <vector>

class CNibbleWriter {
public:
    void Put(unsigned nibble);
    const std::vector<std::uint8_t>& GetBytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_position = 0;
    bool m_highNext = true;
};
