/*
 * Turns a finger's press, moves and release into either a scroll position or a tapped row.
 */
#include "InflightListScroll.h"

#include <algorithm>
#include <cstdlib>

void CInflightListScroll::SetRange(int total, int page)
{
    m_total = std::max(0, total);
    m_page = std::max(0, page);
    SetPos(m_pos);
}

void CInflightListScroll::SetPos(int pos)
{
    const int highest = std::max(0, m_total - m_page + 1);
    m_pos = std::clamp(pos, 0, highest);
}

void CInflightListScroll::Press(int y, int row)
{
    m_pressed = true;
    m_moved = false;
    m_pressY = y;
    m_lastY = y;
    m_posAtPress = m_pos;
    m_pressedRow = row;
}

bool CInflightListScroll::Move(int y)
{
    if (!m_pressed)
        return false;
    // Distance is measured from the press, and m_moved stays set, so a drag that returns to its
    // start is still no tap.
    if (std::abs(y - m_pressY) > kTapSlop)
        m_moved = true;
    if (y == m_lastY)
        return false;
    // Content follows the finger: moving up from 200 to 190 adds 10 to the position.
    SetPos(m_pos + m_lastY - y);
    m_lastY = y;
    return true;
}

int CInflightListScroll::Release(int y)
{
    if (!m_pressed)
        return -1;
    if (m_moved) {
        // Move ignores calls without a press, so the last step must come before m_pressed is
        // cleared.
        Move(y);
        m_pressed = false;
        return -1;
    }
    m_pressed = false;
    SetPos(m_posAtPress);
    return m_pressedRow;
}
