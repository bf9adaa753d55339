#pragma once
// The "Startup Status" tool window: the data sets the loader reads while the
// main window comes up, one row each, ticked as each becomes available. It
// repaints twice a second; once every row is ticked (or when there is no
// loader to watch) it asks, every five seconds, to be hidden (213).

#include "DialogBar.h"

#include <functional>
#include <memory>
#include <optional>

class CWindowTimers;

class CStartupStatusDlg : public CDialogBar {
public:
    static constexpr int kRowHeight = 17;
    static constexpr int kRowCount = 17;
    static constexpr UINT kRepaintTimerId = 2001;
    static constexpr UINT kRepaintMs = 500;
    static constexpr UINT kHideTimerId = 2002;
    static constexpr UINT kHideMs = 5000;

    // How many data sets the loader has finished; none while no loader exists.
    using FinishedCountSource = std::function<std::optional<int>()>;

    CStartupStatusDlg();
    ~CStartupStatusDlg() override;

    void SetFinishedCountSource(FinishedCountSource source) { m_finishedCount = std::move(source); }
    // The count the last paint showed.
    int GetFinishedCount() const { return m_nFinished; }
    bool IsHideTimerStarted() const { return m_bHideTimer; }
    // Row 1 to 17's label.
    static const char* GetRowLabel(int row);

    // The window's timers; public so a test can fire one at once.
    void OnTimer(UINT id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void StartHideTimer();

    int m_nFinished = 0;
    bool m_bHideTimer = false;
    FinishedCountSource m_finishedCount;
    std::unique_ptr<CWindowTimers> m_pTimers;
};
