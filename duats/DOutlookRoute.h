#pragma once
// An outlook briefing along a route.

#include "DOutlookBriefing.h"

class CEntireRouteList;

class CDOutlookRoute : public CDOutlookBriefing {
public:
    // Without a trip every field takes its default.
    CDOutlookRoute(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Outlook WX: Route"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 6; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
