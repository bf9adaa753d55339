/*
 * Moves the trip kit choices between the struct and the profile through one table of keys, so that
 * loading and saving cannot disagree, and turns the scale list's position into miles.
 */
#include "TripKitChoices.h"

#include "RegistryProfile.h"

#include <string>

namespace {

constexpr const char* kSection = "Settings";

// A new choice needs a row of this kind to be kept; the member pointer lets both loops reach its
// field.
struct SChoiceKey {
    const char* key;
    int STripKitChoices::*value;
};

constexpr SChoiceKey kKeys[] = {
    {"TK_FAAForm", &STripKitChoices::faaForm},
    {"TK_FlightLog", &STripKitChoices::flightLog},
    {"TK_Overview", &STripKitChoices::overview},
    {"TK_StripMaps", &STripKitChoices::stripMaps},
    {"TK_Approach", &STripKitChoices::approach},
    {"TK_Sectional", &STripKitChoices::sectional},
    {"TK_WAC", &STripKitChoices::wac},
    {"TK_TAC", &STripKitChoices::tac},
    {"TK_LowEnroute", &STripKitChoices::lowEnroute},
    {"TK_HighEnroute", &STripKitChoices::highEnroute},
    {"TK_AppAlternate", &STripKitChoices::appAlternate},
    {"TK_AppTakeOff", &STripKitChoices::appTakeOff},
    {"TK_AppRadar", &STripKitChoices::appRadar},
    {"TK_StripScale", &STripKitChoices::stripScalePosition},
};

} // namespace

void STripKitChoices::Load(const CRegistryProfile& profile)
{
    // A fresh struct supplies the fallback values, whatever this one holds by now.
    const STripKitChoices defaults;
    for (const SChoiceKey& entry : kKeys)
        this->*entry.value = profile.GetProfileInt(kSection, entry.key, defaults.*entry.value);
}

void STripKitChoices::Save(CRegistryProfile& profile) const
{
    for (const SChoiceKey& entry : kKeys)
        profile.WriteProfileInt(kSection, entry.key, this->*entry.value);
}

int STripKitChoices::GetStripScale() const
{
    // Position 2 gives 100; -1 or 4 would read outside the array.
    if (stripScalePosition < 0 || stripScalePosition >= kStripScaleCount)
        return 0;
    return kStripScales[stripScalePosition];
}
