#pragma once
// The application as the polling code sees it, recording what is posted to
// the main thread. Installed as AfxGetApp() while it lives.

#include "IApplication.h"

#include <mutex>
#include <vector>

class CFakeApplication : public IApplication {
public:
    struct SPost {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    CFakeApplication();
    ~CFakeApplication() override;

    int Notify(int, void*) override { return 0; }

    // Any thread.
    std::vector<SPost> Posts() const;
    // The lParam of each post, in order.
    std::vector<LPARAM> PostedCodes() const;
    void ClearPosts();

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) override;

private:
    mutable std::mutex m_mutex;
    std::vector<SPost> m_posts;
};
