/*
 * Builds the field set the abbreviated briefings share: text fields first, then numbers tied to
 * the profile, after which each derived constructor adds its own.
 */
#include "DAbBriefing.h"

#include "SelectedWeatherList.h"

CDAbBriefing::CDAbBriefing(const std::string& applicationFolder, const CDuatsPrefs& prefs,
                           CRegistryProfile* profile, bool advisories)
    : CDuatsBriefing(prefs, profile, &applicationFolder)
{
    for (const char* text : {"DepartTime", "Altitude", "ETE", "AircraftID"})
        m_fields.AddText(text);
    AddProfileNumber("BriefingType", 0);
    AddProfileNumber("FDCNotams", 1);
    // A kind that passes false has neither field and leaves both out of its command line and
    // orders.
    if (advisories) {
        AddProfileNumber("Adverse", 1);
        AddProfileNumber("TropicalDepressions", 1);
    }
}

std::string CDAbBriefing::SelectedProducts() const
{
    return GetProducts()->GetSelectedCodes();
}

bool CDAbBriefing::WithWinds() const
{
    return GetProducts()->IsCodeSelected("FD");
}
