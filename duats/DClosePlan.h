#pragma once
// Closes an active flight plan: the aircraft, its type, where it left, where
// it was to land and where it landed; the request answers the host's
// follow-up question itself.

#include "DuatsPlanRequest.h"

class CEntireRouteList;

class CDClosePlan : public CDuatsPlanRequest {
public:
    // Without a trip every field is empty.
    explicit CDClosePlan(const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Close Flight Plan"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 20; }
    std::string GetRefusal() const override;

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
    std::string ConfirmingAnswer() const override { return "C"; }
};
