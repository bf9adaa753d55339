#pragma once
// Finds the traffic receiver's frames in the bytes of successive reads. The
// buffer is fixed: each read fills the space after the bytes carried over
// from the last one, and a scan never starts a frame that would run past the
// buffer, so fewer than a frame's bytes are ever carried.

#include "ZaonFrame.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class CZaonFrameScanner {
public:
    static constexpr size_t kBufferBytes = 1024;

    // Where the next read goes, and how much it may bring.
    std::uint8_t* GetFreeSpace() { return m_buffer + m_carried; }
    size_t GetFreeSize() const { return kBufferBytes - m_carried; }
    size_t GetCarried() const { return m_carried; }

    // Takes count bytes read into the free space and hands each valid frame
    // to onFrame in order. Bytes that start no valid frame are skipped one at
    // a time; an incomplete frame at the end waits for the next read.
    void Scan(size_t count, const std::function<void(const std::uint8_t* frame)>& onFrame);

private:
    std::uint8_t m_buffer[kBufferBytes] = {};
    size_t m_carried = 0;
};
