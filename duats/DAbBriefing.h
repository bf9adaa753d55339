#pragma once
// An abbreviated briefing: the pilot picks the weather products from the
// product file. The by-state kind has no advisory flags.

#include "DuatsBriefing.h"

class CDAbBriefing : public CDuatsBriefing {
protected:
    CDAbBriefing(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
                 bool advisories);

    std::string SelectedProducts() const;
    // Winds aloft ("FD") among the chosen products adds the fields they need.
    bool WithWinds() const;
};
