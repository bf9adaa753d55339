#include "PrefsProfile.h"

namespace {

CRegistryProfile* g_profile = nullptr;

} // namespace

CRegistryProfile* GetPrefsProfile()
{
    return g_profile;
}

void SetPrefsProfile(CRegistryProfile* profile)
{
    g_profile = profile;
}
