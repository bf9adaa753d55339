#pragma once
// Files a domestic (FAA) flight plan. A stored plan that lacks a value the
// host needs reads it as unset and is refused before it is sent, never filed
// with a made-up one.

#include "DuatsPlanRequest.h"

class CEntireRouteList;
class CPilot;

class CDFileFlightPlan : public CDuatsPlanRequest {
public:
    static constexpr int kUnset = -1;

    // Without a trip or pilot those fields stay empty.
    explicit CDFileFlightPlan(const CEntireRouteList* trip = nullptr, const CPilot* pilot = nullptr);

    std::string GetName() const override { return "File Flight Plan"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 17; }
    std::string GetRefusal() const override;

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
    std::string ConfirmingAnswer() const override { return "F"; }
};
