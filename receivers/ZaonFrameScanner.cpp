#include "ZaonFrameScanner.h"

#include <algorithm>
#include <cstring>

void CZaonFrameScanner::Scan(size_t count, const std::function<void(const std::uint8_t* frame)>& onFrame)
{
    const size_t total = m_carried + std::min(count, GetFreeSize());
    size_t p = 0;
    while (p + kZaonFrameSize <= total) {
        if (!IsZaonFrame(m_buffer + p)) {
            ++p;
            continue;
        }
        onFrame(m_buffer + p);
        p += kZaonFrameSize;
    }
    std::memmove(m_buffer, m_buffer + p, total - p);
    m_carried = total - p;
}
