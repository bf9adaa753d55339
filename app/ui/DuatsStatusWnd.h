#pragma once
// "DUATS Status": the main frame's floating tool window with the running
// DUATS session's two lines, the step it is at and the bytes it has moved.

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
