/*
 * Keeps the two installed functions in function-local statics, built on first use, so they can be
 * installed even while other statics are still being initialised. Opening repeats the check the
 * buttons use.
 */
#include "CockpitPreferences.h"

namespace {

PreferencesOpener& Opener()
{
    static PreferencesOpener opener;
    return opener;
}

PreferencesPageOffered& Offered()
{
    static PreferencesPageOffered offered;
    return offered;
}

}  // namespace

void SetCockpitPreferencesOpener(PreferencesOpener opener, PreferencesPageOffered offered)
{
    Opener() = std::move(opener);
    Offered() = std::move(offered);
}

bool HasCockpitPreferences(int page)
{
    return Opener() && (!Offered() || Offered()(page));
}

bool OpenCockpitPreferences(int page)
{
    if (!HasCockpitPreferences(page))
        return false;
    Opener()(page);
    return true;
}
