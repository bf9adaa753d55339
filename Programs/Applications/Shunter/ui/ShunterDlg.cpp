/*
 * Builds the window and moves its bar from a repeating timer, not from the state of any work.
 */
#include "ShunterDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

CShunterDlg::CShunterDlg(QWidget* parent) : QDialog(parent), m_pProgress(new QProgressBar(this))
{
    setWindowTitle("Quazel");
    auto* layout = new QVBoxLayout(this);
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    m_pProgress->setTextVisible(false);
    layout->addWidget(m_pProgress);
    layout->addWidget(new QLabel("Please wait while your updates are applied...", this));
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { StepBar(); });
    timer->start(kStepMs);
}

int CShunterDlg::GetProgress() const
{
    return m_pProgress->value();
}

void CShunterDlg::StepBar()
{
    const int next = m_pProgress->value() + kStep;
    // From 90 the bar goes to 100; the next step would be 110, above the maximum, so it restarts
    // at 10, not 0.
    m_pProgress->setValue(next > m_pProgress->maximum() ? kStep : next);
}
