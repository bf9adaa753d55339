#pragma once
// An outlook briefing: six optional products, each a flag the pilot's last
// choice keeps in the profile.

#include "DuatsBriefing.h"

class CDOutlookBriefing : public CDuatsBriefing {
protected:
    CDOutlookBriefing(const CDuatsPrefs& prefs, CRegistryProfile* profile);

    // The chosen products, each followed by a blank.
    std::string ProductsField() const;
};
