#include "FakeApplication.h"

#include "AppMessages.h"

std::vector<WPARAM> CFakeApplication::ReceiverErrors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

std::vector<LPARAM> CFakeApplication::ReceiverErrorReasons() const
{
    std::lock_guard lock(m_mutex);
    return m_reasons;
}

bool CFakeApplication::Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter)
{
    std::lock_guard lock(m_mutex);
    // Receivers post nothing else; anything other shows up as a code no
    // receiver uses.
    m_errors.push_back(message == WM_APP_RECEIVER_ERROR ? wParam : ~WPARAM(0));
    m_reasons.push_back(lParam);
    if (deleter)
        deleter(wParam);
    return true;
}
