#include "NotifyReceiverList.h"

#include <algorithm>

void CNotifyReceiverList::Add(CAppNotifyReceiver* receiver)
{
    if (receiver && std::find(m_receivers.begin(), m_receivers.end(), receiver) == m_receivers.end())
        m_receivers.push_back(receiver);
}

void CNotifyReceiverList::Remove(CAppNotifyReceiver* receiver)
{
    const auto found = std::find(m_receivers.begin(), m_receivers.end(), receiver);
    if (found == m_receivers.end() || !receiver)
        return;
    if (m_depth > 0)
        *found = nullptr;   // the loop under way still counts on the positions
    else
        m_receivers.erase(found);
}

int CNotifyReceiverList::NotifyAll(int code, void* data)
{
    int result = 0;
    ++m_depth;
    const std::size_t count = m_receivers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (CAppNotifyReceiver* receiver = m_receivers[i])
            result = receiver->OnAppNotify(code, data);
    }
    if (--m_depth == 0)
        std::erase(m_receivers, nullptr);
    return result;
}
