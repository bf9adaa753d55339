#pragma once
// An abbreviated briefing along a route, within a weather and a winds corridor.

#include "DAbBriefing.h"

class CEntireRouteList;

class CDAbRoute : public CDAbBriefing {
public:
    // Without a trip every field takes its default.
    CDAbRoute(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
        const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Abbreviated WX: Route"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 10; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
