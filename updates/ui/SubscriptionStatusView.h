#pragma once
// The Updater's progress band: one bar for everything the update run has to
// fetch and one for each download under way, with percentages, the item
// names, the transfer rate and the time still needed. Recomputed at each
// download tick.

#include "AppNotifyReceiver.h"
#include "DownloadProgress.h"

#include <QWidget>

#include <ctime>
#include <functional>

class QProgressBar;

class CSubscriptionStatusView : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kOverallId = 2001;
    static constexpr int kFirstFileId = 2002;
    static constexpr int kSecondFileId = 2003;

    explicit CSubscriptionStatusView(QWidget* parent = nullptr);

    int OnAppNotify(int code, void* data) override;
    void UpdateProgress();
    // Where "now" comes from; the system clock unless a test sets one.
    void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
    const CDownloadProgress& GetProgress() const { return m_progress; }
    QProgressBar* GetBar(int index) const { return m_bars[index]; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void RecalcLayout();

    CDownloadProgress m_progress;
    QProgressBar* m_bars[3];
    std::function<std::time_t()> m_clock;
};
