#include "NmeaLineAssembler.h"

#include <algorithm>

void CNmeaLineAssembler::Append(const std::uint8_t* bytes, size_t count)
{
    const std::uint8_t* end = std::find(bytes, bytes + count, 0);
    m_text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(end - bytes));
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
    // the last "$" saves the complete one behind it.
    const size_t last = m_text.rfind('$', lineFeed);
    sentence.assign(m_text, last, lineFeed + 1 - last);
    m_consumed = lineFeed + 1;
    return true;
}
