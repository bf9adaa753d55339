#pragma once
// The download manager as the pending-data install sees it at start-up: what
// it finds waiting in "Pending", and the user's answer, asked elsewhere.

#include "PendingUpdates.h"

#include <functional>

class CSubscriptionMngr;

class CPendingDataCheck : public IPendingUpdates {
public:
    // ask: true when the user wants the waiting data installed now.
    CPendingDataCheck(CSubscriptionMngr& manager, std::function<bool()> ask);

    bool IsUpdateReady() override;
    void BuildItemList() override;
    bool AskToApply() override;

private:
    CSubscriptionMngr& m_manager;
    std::function<bool()> m_ask;
};
