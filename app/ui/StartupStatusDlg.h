#pragma once
// The "Startup Status" tool window: the data set the loader is reading while
// the main window comes up. When loading ends it asks, from its own timer,
// to be hidden (213), so the last text has been drawn before it goes.

#include "DialogBar.h"

#include <string>

class CStartupStatusDlg : public CDialogBar {
public:
    CStartupStatusDlg() = default;

    // The loader's status text, centred; repaints.
    void SetStatusText(const std::string& text);
    const std::string& GetStatusText() const { return m_strStatus; }
    // Loading has ended: notification 213 follows once the event loop turns.
    void OnLoadingFinished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_strStatus;
};
