#pragma once
// A standard briefing within a radius of a terminal facility.

#include "DuatsBriefing.h"

class CEntireRouteList;

class CDStandardArea : public CDuatsBriefing {
public:
    // Without a trip every field takes its default.
    CDStandardArea(const CDuatsPrefs& prefs, CRegistryProfile* profile, const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Standard WX: Area"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 5; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
