#pragma once
// An abbreviated briefing for states and collectives; the collectives go to the host only for the states that have them.

#include "DAbBriefing.h"

class CEntireRouteList;

class CDAbState : public CDAbBriefing {
public:
    // Without a trip every field takes its default.
    CDAbState(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
        const CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Abbreviated WX: State/Coll."; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 9; }

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
};
