#include "NmeaLineAssembler.h"

#include <cstring>
#include <string_view>

void CNmeaLineAssembler::Append(const std::uint8_t* bytes, size_t count)
{
    const void* zero = std::memchr(bytes, 0, count);
    const size_t length = zero ? static_cast<size_t>(static_cast<const std::uint8_t*>(zero) - bytes) : count;
    m_text.append(reinterpret_cast<const char*>(bytes), length);
}

bool CNmeaLineAssembler::Next(std::string& sentence)
{
    const size_t start = m_text.find('$', m_consumed);
    if (start == std::string::npos) {
        m_text.clear();
        m_consumed = 0;
        return false;
    }
    const size_t lineFeed = m_text.find('\n', start);
    if (lineFeed == std::string::npos) {
        m_text.erase(0, start);
        m_consumed = 0;
        if (m_text.size() > kMaxPending) {
            // Keep only the newest start; a single start this long is noise.
            const size_t last = m_text.rfind('$');
            m_text.erase(0, last == 0 ? m_text.size() : last);
        }
        return false;
    }
    // A sentence cut short by a new "$" cannot pass its checksum; starting at
    // the last "$" saves the complete one behind it. Searched forwards: the
    // line rarely holds a second one.
    const std::string_view line = std::string_view(m_text).substr(0, lineFeed);
    size_t last = start;
    for (size_t next; (next = line.find('$', last + 1)) != std::string_view::npos;)
        last = next;
    sentence.assign(m_text, last, lineFeed + 1 - last);
    m_consumed = lineFeed + 1;
    return true;
}
