/*
 * Shows the DUATS wind barbs and weather type as two property rows and writes each edit straight
 * to the DUATS map preferences. The constructor and LoadValues turn stored values into row
 * contents, ApplyProperty goes the other way, and RestoreDefaults resets the preferences before
 * reloading the rows. The barbs are stored as a switch plus an altitude but shown as one row, so
 * both directions have to translate.
 */
#include "PropertySheetDUATSWeather.h"

#include "AllPrefs.h"
#include "ChoiceTexts.h"
#include "DisplayMapPrefs.h"
#include "DuatsMapPrefs.h"

namespace {

// The position in this table is the stored layer number, 2 for "Temperatures", so reordering the
// entries would change what saved preferences mean.
constexpr const char* kWeatherTypes[] = {"None", "METAR", "Temperatures", "Dew Point", "Temp/Dew Point Spread"};

// Folds the switch and the altitude into one number. Switch 1 with altitude 4500 gives 4500;
// switch 0 gives -1, even though 4500 is still stored.
int WindBarbsAltitude(const CDuatsMapPrefs& overlays)
{
    return overlays.GetWindBarbs() == 1 ? overlays.GetWindAlt() : -1;
}

} // namespace

CPropertySheetDUATSWeather::CPropertySheetDUATSWeather(CAllPrefs& prefs, ISettingsPrompt& prompt)
    : CPropertySheetGroup("DUATS Weather Overlays", kId, prefs, prompt)
{
    const CDuatsMapPrefs& overlays = *prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs();
    AddAltitudeRow("Wind Barbs", WindBarbsAltitude(overlays), "Display Wind Barbs from DUATS", kWindBarbsRow,
                   kAltitudesEnroute);
    AddListRow("Weather Type", ChoiceText(kWeatherTypes, overlays.GetWeatherLayer()), "Weather type to overlay on map",
               kWeatherTypeRow, {kWeatherTypes[0], kWeatherTypes[1], kWeatherTypes[2], kWeatherTypes[3], kWeatherTypes[4]});
}

void CPropertySheetDUATSWeather::LoadValues()
{
    const CDuatsMapPrefs& overlays = *m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs();
    Row(kWindBarbsRow)->SetAltitudeValue(WindBarbsAltitude(overlays));
    Row(kWeatherTypeRow)->SetTextValue(ChoiceText(kWeatherTypes, overlays.GetWeatherLayer()));
}

void CPropertySheetDUATSWeather::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDuatsMapPrefs& overlays = *m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs();
    if (row.GetData() == kWindBarbsRow) {
        // Text that names no altitude would put the barbs at the surface.
        if (!row.HoldsAltitude()) {
            m_prompt.Warn("\"" + row.GetTextValue() + "\" is not an altitude. Type the wind barbs' altitude in feet "
                          "above sea level (such as 4500), or pick one from the list.");
            // Replaces the refused text with the stored setting; the preferences stay untouched.
            row.SetAltitudeValue(WindBarbsAltitude(overlays));
            return;
        }
        // "None" switches the barbs off and keeps the altitude for next time.
        if (row.GetTextValue() == "None") {
            overlays.SetWindBarbs(0);
        } else {
            overlays.SetWindBarbs(1);
            overlays.SetWindAlt(row.GetAltitudeValue());
        }
    } else if (row.GetData() == kWeatherTypeRow) {
        // Text outside the table gives a negative index and leaves the stored layer alone.
        if (const int layer = ChoiceIndex(kWeatherTypes, row.GetTextValue()); layer >= 0)
            overlays.SetWeatherLayer(layer);
    }
}

void CPropertySheetDUATSWeather::RestoreDefaults()
{
    m_prefs.GetDisplayMapPrefs()->GetDuatsMapPrefs()->RestoreDefaults();
    LoadValues();
}
