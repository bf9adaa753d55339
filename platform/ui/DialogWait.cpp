/*
 * Holds a dialog's controls while a worker request runs, and gives them back when it finishes, is
 * cancelled or cannot start.
 */
#include "DialogWait.h"

#include <QLabel>
#include <QWidget>

CDialogWait::CDialogWait(QWidget* dialog) : m_pStatus(new QLabel(dialog))
{
    m_pStatus->setObjectName(kStatusName);
    m_pStatus->setWordWrap(true);
    m_pStatus->hide();
}

void CDialogWait::Start(const QString& waiting, const std::vector<QWidget*>& held, CWorkerRequest::Work work,
                        std::function<void()> done)
{
    // An earlier wait is released first; otherwise its disabled controls would be recorded as
    // disabled and stay so afterwards.
    Cancel();
    for (QWidget* control : held) {
        m_held.emplace_back(control, control->isEnabled());
        control->setEnabled(false);
    }
    m_pStatus->setText(waiting);
    m_pStatus->show();
    const bool started = m_request.Start(std::move(work), [this, done = std::move(done)] {
        // Released before done runs, so that done finds the controls in their former state.
        Release();
        done();
    });
    if (!started)
        Release();
}

void CDialogWait::Cancel()
{
    m_request.Cancel();
    Release();
}

void CDialogWait::Release()
{
    for (const auto& [control, enabled] : m_held)
        control->setEnabled(enabled);
    m_held.clear();
    m_pStatus->hide();
}
