#include "FakeApplication.h"

CFakeApplication::CFakeApplication()
{
    AfxSetApp(this);
}

CFakeApplication::~CFakeApplication()
{
    AfxSetApp(nullptr);
}

std::vector<CFakeApplication::SPost> CFakeApplication::Posts() const
{
    std::lock_guard lock(m_mutex);
    return m_posts;
}

std::vector<LPARAM> CFakeApplication::PostedCodes() const
{
    std::vector<LPARAM> codes;
    for (const SPost& post : Posts())
        codes.push_back(post.lParam);
    return codes;
}

void CFakeApplication::ClearPosts()
{
    std::lock_guard lock(m_mutex);
    m_posts.clear();
}

bool CFakeApplication::Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter)
{
    // The recorder takes over no payload.
    if (deleter && wParam)
        deleter(wParam);
    std::lock_guard lock(m_mutex);
    m_posts.push_back({message, wParam, lParam});
    return true;
}
