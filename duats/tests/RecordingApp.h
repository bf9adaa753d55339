#pragma once
// The application as the DUATS code sees it: it keeps every posted message
// and frees the payloads only when it goes, so a test can read a posted text
// after the session that posted it is gone. Installed as AfxGetApp() while
// it lives.

#include "IApplication.h"

#include <mutex>
#include <vector>

class CRecordingApp : public IApplication {
public:
    struct SPost {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        PayloadDeleter deleter;
    };

    CRecordingApp() { AfxSetApp(this); }
    ~CRecordingApp() override
    {
        AfxSetApp(nullptr);
        for (const SPost& post : m_posts) {
            if (post.deleter)
                post.deleter(post.wParam);
        }
    }
    int Notify(int, void*) override { return 0; }

    std::vector<SPost> Posts(UINT message) const
    {
        std::lock_guard lock(m_mutex);
        std::vector<SPost> posts;
        for (const SPost& post : m_posts) {
            if (post.message == message)
                posts.push_back(post);
        }
        return posts;
    }

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter) override
    {
        std::lock_guard lock(m_mutex);
        m_posts.push_back({message, wParam, lParam, deleter});
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<SPost> m_posts;
};
