#pragma once
// The main view's part in the software update: it starts the check once the
// window is up and, every second until the user has been asked to install,
// lets the checker ask its questions, refreshing the Updater tab while the
// installer downloads. It stops once a download has ended, whatever came of
// it: nothing is left to ask in this run. A started installer closes the
// program.

#include <QObject>

class CCheckNewSoftware;
class QTimer;
class QWidget;

class CSoftwareUpdateOffer : public QObject {
public:
    static constexpr int kTimerMs = 1000;
    static constexpr int kRevision = 1032;

    // Does nothing without a checker (no server configured). Ticks every
    // timerMs.
    CSoftwareUpdateOffer(CCheckNewSoftware* checker, int edition, QWidget* mainWindow, int timerMs = kTimerMs);

    bool IsRunning() const;

private:
    void OnTimer();

    CCheckNewSoftware* m_pChecker;
    QTimer* m_pTimer;
};
