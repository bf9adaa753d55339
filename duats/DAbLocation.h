#pragma once
// An abbreviated briefing for a set of locations.

#include "DAbBriefing.h"

class CEntireRouteList;

class CDAbLocation : public CDAbBriefing {
public:
    // Without a trip every field takes its default.
    CDAbLocation(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
        const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Abbreviated WX: Location"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 8; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
