#pragma once
// The "Mouse Position" tool window: the map's latitude over its longitude,
// as the maps report the mouse position.

#include "DialogBar.h"

#include <string>

class CMousePositionWnd : public CDialogBar {
public:
    CMousePositionWnd() = default;

    // "latitude,  longitude": with exactly two parts between commas the first
    // becomes the top line and the second the bottom line, each trimmed, and
    // the window repaints; any other text changes nothing.
    void SetPositionText(const std::string& text);
    const std::string& GetTopLine() const { return m_strTop; }
    const std::string& GetBottomLine() const { return m_strBottom; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_strTop;
    std::string m_strBottom;
};
