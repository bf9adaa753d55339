#pragma once
// The application as the receivers see it: a main thread that records every
// message posted to it. Installed as AfxGetApp() while it lives.

#include "IApplication.h"

#include <mutex>
#include <vector>

class CFakeApplication : public IApplication {
public:
    CFakeApplication() { AfxSetApp(this); }
    ~CFakeApplication() override { AfxSetApp(nullptr); }

    int Notify(int, void*) override { return 0; }

    // The wParam of each WM_APP_RECEIVER_ERROR posted so far, in order.
    std::vector<WPARAM> ReceiverErrors() const;
    // The lParam of each, in the same order.
    std::vector<LPARAM> ReceiverErrorReasons() const;

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) override;

private:
    mutable std::mutex m_mutex;
    std::vector<WPARAM> m_errors;
    std::vector<LPARAM> m_reasons;
};
