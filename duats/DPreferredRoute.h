#pragma once
// Asks the host for the preferred routes between two three-letter
// identifiers.

#include "DuatsFieldRequest.h"

class CEntireRouteList;

class CDPreferredRoute : public CDuatsFieldRequest {
public:
    // The aircraft id comes from the trip's aircraft, when there is one.
    explicit CDPreferredRoute(const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Preferred Routes"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 2; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
