#pragma once
// Asks the host to cancel the filed flight plan of an aircraft; the session
// then goes to the pilot, who confirms the cancellation by hand.

#include "DuatsPlanRequest.h"

class CEntireRouteList;

class CDCancelPlan : public CDuatsPlanRequest {
public:
    // The aircraft id comes from the trip's aircraft, when there is one.
    explicit CDCancelPlan(const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Cancel Flight Plan"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 19; }
    std::string GetRefusal() const override;

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
    std::string ConfirmingAnswer() const override { return {}; }
};
