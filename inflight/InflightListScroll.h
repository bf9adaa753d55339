#pragma once
// The scroll state of the cockpit's touch list and what a finger does to it:
// the list follows a drag from its first pixel, and a press that never moved
// more than 5 pixels up or down is a tap on the row first pressed, after
// which the list goes back to where it was at the press.

class CInflightListScroll {
public:
    static constexpr int kTapSlop = 5;

    // The rows' total height and the height one page shows; the position is
    // clamped again.
    void SetRange(int total, int page);
    // Kept between 0 and total - page + 1 (0 when the rows fit).
    void SetPos(int pos);
    int GetPos() const { return m_pos; }
    int GetTotal() const { return m_total; }
    int GetPage() const { return m_page; }

    // The paging buttons: "Up" while not at the top, "Down" while the rows
    // reach past the whole client height.
    bool CanPageUp() const { return m_pos != 0; }
    bool CanPageDown(int clientHeight) const { return m_pos + clientHeight < m_total; }
    void PageUp() { SetPos(m_pos - m_page); }
    void PageDown() { SetPos(m_pos + m_page); }

    // A press on row (-1 for none) at the pointer's y.
    void Press(int y, int row);
    // Scrolls with the finger; false when nothing changed.
    bool Move(int y);
    // Ends the press: the tapped row, or -1 after a drag, a press on no row
    // or without a press.
    int Release(int y);
    bool IsPressed() const { return m_pressed; }
    // The rows changed under the press: its release taps none of them.
    void ForgetPressedRow() { m_pressedRow = -1; }
    int GetPressedRow() const { return m_pressed ? m_pressedRow : -1; }

private:
    int m_total = 0;
    int m_page = 0;
    int m_pos = 0;

    bool m_pressed = false;
    bool m_moved = false;
    int m_pressY = 0;
    int m_lastY = 0;
    int m_posAtPress = 0;
    int m_pressedRow = -1;
};
