#include "CockpitPreferences.h"

namespace {

PreferencesOpener& Opener()
{
    static PreferencesOpener opener;
    return opener;
}

}  // namespace

void SetCockpitPreferencesOpener(PreferencesOpener opener)
{
    Opener() = std::move(opener);
}

bool HasCockpitPreferences()
{
    return static_cast<bool>(Opener());
}

bool OpenCockpitPreferences(int page)
{
    if (!Opener())
        return false;
    Opener()(page);
    return true;
}
