#include "FakeApplication.h"

#include "AppMessages.h"

std::vector<WPARAM> CFakeApplication::ReceiverErrors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

bool CFakeApplication::Post(UINT message, WPARAM wParam, LPARAM lParam, PayloadDeleter deleter)
{
    std::lock_guard lock(m_mutex);
    // Receivers post nothing else, and always lParam 0; anything other shows
    // up as a code no receiver uses.
    m_errors.push_back(message == WM_APP_RECEIVER_ERROR && lParam == 0 ? wParam : ~WPARAM(0));
    if (deleter)
        deleter(wParam);
    return true;
}
