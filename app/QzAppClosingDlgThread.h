#pragma once
// Keeps the shut-down window up while the exit sequence runs. Windows live on
// the main thread only, and the main thread is the one waiting at exit; so
// the waits of the exit sequence call Pump between their polls, which lets
// the window paint and steps its bar once a second. Without a window system
// (no QApplication) there is no window and Pump only turns the event queue.

#include <chrono>
#include <memory>
#include <string>

class CQzAppClosingDlg;
class QWidget;

class CQzAppClosingDlgThread {
public:
    static constexpr std::chrono::milliseconds kStepInterval{1000};

    CQzAppClosingDlgThread(const std::string& text, QWidget* parent);
    // Closes and deletes the window.
    ~CQzAppClosingDlgThread();
    CQzAppClosingDlgThread(const CQzAppClosingDlgThread&) = delete;
    CQzAppClosingDlgThread& operator=(const CQzAppClosingDlgThread&) = delete;

    void Pump();

    // Null without a window system.
    CQzAppClosingDlg* GetDialog() const { return m_pDialog.get(); }

private:
    std::unique_ptr<CQzAppClosingDlg> m_pDialog;
    std::chrono::steady_clock::time_point m_lastStep;
};
