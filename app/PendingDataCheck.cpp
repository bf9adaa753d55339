/*
 * Adapts the download manager to the IPendingUpdates interface, forwarding the data questions to
 * it and the consent question to the function given.
 */
#include "PendingDataCheck.h"

#include "SubscriptionMngr.h"

CPendingDataCheck::CPendingDataCheck(CSubscriptionMngr& manager, std::function<bool()> ask)
    : m_manager(manager), m_ask(std::move(ask))
{
}

bool CPendingDataCheck::IsUpdateReady()
{
    return m_manager.IsUpdateReady();
}

void CPendingDataCheck::BuildItemList()
{
    m_manager.BuildItemList();
}

bool CPendingDataCheck::AskToApply()
{
    // Without a function the answer is No; calling an empty std::function would throw.
    return m_ask && m_ask();
}
