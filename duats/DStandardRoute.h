#pragma once
// A standard briefing along a route; at and above flight level 180 the host's high-altitude briefing.

#include "DuatsBriefing.h"

class CEntireRouteList;

class CDStandardRoute : public CDuatsBriefing {
public:
    // Without a trip every field takes its default.
    CDStandardRoute(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Standard WX: Route"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 4; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
