#pragma once
// Fetches the current TFR text from the server script "tfrcsc.php" on a
// thread of its own, posts the outcome to the application and ends:
//   WM_APP_TFR_RECEIVED, wParam the address of the received text, which stays
//     this object's; the application builds its new TFR set from it;
//   WM_APP_TFR_FAILED when no usable TFR set arrived (no server address, no
//     connection, an error status, an empty reply or one that is not a TFR
//     set), so the application keeps the set it has.
// Exactly one of the two is posted. The object does not delete itself: the
// application waits until the thread has ended and deletes it.

#include "CoreThread.h"

#include <atomic>
#include <cstddef>
#include <string>

class CTFRDownloadThread : public CCoreThread {
    DECLARE_DYNCREATE(CTFRDownloadThread)
public:
    // A few hundred restrictions make some hundred kilobytes.
    static constexpr std::size_t kMaxTextBytes = 4 * 1024 * 1024;

    CTFRDownloadThread() = default;

    // The received text; read it only once WM_APP_TFR_RECEIVED arrived.
    const std::string& GetText() const { return m_strText; }
    // Why no TFR set arrived, in words for the pilot; read it only once the
    // thread has ended after WM_APP_TFR_FAILED.
    const std::string& GetFailure() const { return m_strFailure; }
    // Gives the request up (a silent server would hold it until its time-out),
    // so the program can quit at once; the thread then fails as with no
    // connection. Any thread may call it.
    void Stop() { m_bStop = true; }

protected:
    // The whole work of the thread; the thread then ends with exit code 0.
    bool InitInstance() override;

private:
    // True when the text holds a TFR set.
    bool Download();
    // Keeps the reason and writes it to the log; always false.
    bool Fail(const std::string& reason);

    std::string m_strText;
    std::string m_strFailure;
    std::atomic<bool> m_bStop{false};
};
