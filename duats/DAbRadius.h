#pragma once
// An abbreviated briefing within a radius of locations.

#include "DAbBriefing.h"

class CEntireRouteList;

class CDAbRadius : public CDAbBriefing {
public:
    // Without a trip every field takes its default.
    CDAbRadius(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
        const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Abbreviated WX: Defined Radius"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 11; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
