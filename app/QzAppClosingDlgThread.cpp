/*
 * Shows the closing window from construction to destruction and keeps it alive through Pump, which
 * the waiting code must call repeatedly.
 */
#include "QzAppClosingDlgThread.h"

#include "QzAppClosingDlg.h"

#include <QApplication>

CQzAppClosingDlgThread::CQzAppClosingDlgThread(const std::string& text, QWidget* parent)
    : m_lastStep(std::chrono::steady_clock::now())
{
    // A plain QCoreApplication cannot carry widgets, so the dialog pointer stays null then.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    m_pDialog = std::make_unique<CQzAppClosingDlg>(text, parent);
    m_pDialog->show();
    // Lets the window appear before the first Pump.
    QCoreApplication::processEvents();
}

CQzAppClosingDlgThread::~CQzAppClosingDlgThread()
{
    if (m_pDialog)
        m_pDialog->close();
}

void CQzAppClosingDlgThread::Pump()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now();
    // The interval restarts from now, so a long gap between calls gives one step, not several:
    // after 3500 ms the bar still moves once.
    if (m_pDialog && now - m_lastStep >= kStepInterval) {
        m_pDialog->Step();
        m_lastStep = now;
    }
}
