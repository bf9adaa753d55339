#pragma once
// A dialog's wait on a request to a server. The request runs on a worker
// (CWorkerRequest), so the dialog keeps painting and its Cancel keeps
// working; meanwhile a line in the dialog says what it waits for, and the
// controls that would start another request or change what was sent are
// held disabled.

#include "WorkerRequest.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QWidget;

class CDialogWait {
public:
    // Makes the waiting line, hidden, for the dialog to lay out.
    explicit CDialogWait(QWidget* dialog);

    QLabel* GetStatusLine() const { return m_pStatus; }
    // Holds the controls, shows waiting and starts work. When it has
    // finished the controls are as they were, the line is hidden, and done
    // runs. Nothing runs when no request can start.
    void Start(const QString& waiting, const std::vector<QWidget*>& held, CWorkerRequest::Work work,
               std::function<void()> done);
    bool IsWaiting() const { return m_request.IsRunning(); }
    // Gives the request up (done will not run) and releases the controls.
    void Cancel();

    // The waiting line's object name.
    static constexpr const char* kStatusName = "waitStatus";

private:
    void Release();

    QLabel* m_pStatus;
    std::vector<std::pair<QWidget*, bool>> m_held;
    CWorkerRequest m_request;
};
