#include "CockpitPrefs.h"

#include "AllPrefs.h"
#include "InflightPrefs.h"

const CInflightPrefs& CockpitPrefs()
{
    // Static, because the caller gets a reference that must stay valid after the return.
    static const CInflightPrefs defaults;
    if (theAllPrefs && theAllPrefs->GetInflightPrefs())
        return *theAllPrefs->GetInflightPrefs();
    return defaults;
}
