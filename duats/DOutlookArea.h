#pragma once
// An outlook briefing within a radius of a terminal facility.

#include "DOutlookBriefing.h"

class CEntireRouteList;

class CDOutlookArea : public CDOutlookBriefing {
public:
    // Without a trip every field takes its default.
    CDOutlookArea(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Outlook WX: Area"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 7; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
