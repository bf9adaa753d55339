#pragma once
// The main frame's tool window whose own content has not arrived yet: the
// DUATS session's status.
// Each floats where the frame puts it and shows what it has been told; a
// window's own class replaces its declaration here when it arrives.

#include "DialogBar.h"

#include <string>

class CDuatsStatusWnd : public CDialogBar {
public:
    CDuatsStatusWnd() = default;

    // The first and the second status line; each repaints.
    void SetStatusText(const std::string& text);
    void SetProgressText(const std::string& text);
    const std::string& GetStatusText() const { return m_strStatus; }
    const std::string& GetProgressText() const { return m_strProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_strStatus;
    std::string m_strProgress;
};
