/*
 * Edits which weather layers are drawn over the map, under one master switch that enables or
 * disables all the other rows. Simple products are On/Off rows driven by a table. Winds, cloud
 * tops and surface analysis each combine a stored switch with a level or period in a single row,
 * where "None" means off. Every edit ends in LoadValues, so the rows and their enabled states
 * follow the preferences.
 */
#include "PropertySheetXMWeather.h"

#include "AllPrefs.h"
#include "ChoiceTexts.h"
#include "DisplayMapPrefs.h"
#include "XMMapPrefs.h"

namespace {

// The On/Off rows of the products, in the order they are shown.
struct SProductRow {
    unsigned id;
    const char* name;
    const char* description;
    // Selects the product's value in CXMMapPrefs, for GetValue and SetValue alike.
    int position;
};
// ApplyProperty consults this table only after testing the separately named rows, so a product id
// must not equal one of theirs.
constexpr SProductRow kProductRows[] = {
    {3, "Radar", "Toggle NEXRAD display", CXMMapPrefs::kRadar},
    {4, "Radar Coverage", "Toggle NEXRAD coverage display", CXMMapPrefs::kRadarCoverage},
    {5, "Storm Cell", "Toggle Storm cell display", CXMMapPrefs::kStormCell},
    {6, "METAR", "Toggle METAR display", CXMMapPrefs::kMetar},
    {7, "TAF", "Toggle TAF display", CXMMapPrefs::kTaf},
    {8, "Lightning", "Toggle Lightning Display", CXMMapPrefs::kLightning},
    {9, "AIRMET", "Toggle AIRMET display", CXMMapPrefs::kAirmet},
    {10, "SIGMET", "Toggle SIGMET display", CXMMapPrefs::kSigmet},
    {11, "TFR", "Toggle TFR display", CXMMapPrefs::kTfr},
    {12, "PIREP", "Toggle PIREP display", CXMMapPrefs::kPirep},
    {13, "AIREP", "Toggle AIREP display", CXMMapPrefs::kAirep},
};

// The position is the stored period, 2 for "24 Hour". "None" is left out because being off is kept
// in a switch of its own.
constexpr const char* kPeriods[] = {"Current", "12 Hour", "24 Hour", "36 Hour", "48 Hour"};

// Gives -1 while the winds are off, whatever level is stored; the cloud tops below follow the same
// rule.
int WindsAltitude(const CXMMapPrefs& weather)
{
    return weather.GetValue(CXMMapPrefs::kWinds) == 1 ? weather.GetWindLevelFt() : -1;
}

int CloudTopsAltitude(const CXMMapPrefs& weather)
{
    return weather.GetValue(CXMMapPrefs::kCloudTops) == 1 ? weather.GetCloudTopsFt() : -1;
}

// Joins two stored values into one text. Switch 1 with period 2 reads "24 Hour", while any switch
// value other than 1 reads "None" whatever the period.
std::string SurfaceAnalysisText(const CXMMapPrefs& weather)
{
    if (weather.GetValue(CXMMapPrefs::kSurfaceAnalysis) != 1)
        return "None";
    return ChoiceText(kPeriods, weather.GetValue(CXMMapPrefs::kSurfaceAnalysisHour));
}

} // namespace

CPropertySheetXMWeather::CPropertySheetXMWeather(CAllPrefs& prefs, ISettingsPrompt& prompt)
    : CPropertySheetGroup("Baron Weather Layers", kId, prefs, prompt)
{
    const CDisplayMapPrefs& display = *prefs.GetDisplayMapPrefs();
    const CXMMapPrefs& weather = *display.GetXMMapPrefs();
    AddOnOffRow("Show Baron Weather", display.GetXMOverlay(), "Toggle Baron Weather", kShowRow);
    for (const SProductRow& product : kProductRows)
        AddOnOffRow(product.name, weather.GetValue(product.position), product.description, product.id);
    AddAltitudeRow("Winds", WindsAltitude(weather), "Toggle winds display", kWindsRow, kAltitudesEvery3000);
    // "None" shifts the list by one against kPeriods. That does no harm, as the conversions go by
    // text and not by list position.
    AddListRow("Surface Analysis", SurfaceAnalysisText(weather), "Overlay surface analysis on map",
               kSurfaceAnalysisRow, {"None", kPeriods[0], kPeriods[1], kPeriods[2], kPeriods[3], kPeriods[4]});
    AddAltitudeRow("Cloud Tops", CloudTopsAltitude(weather), "Toggle cloud tops display", kCloudTopsRow,
                   kAltitudesEvery5000);
    // The rows already hold their values; this call adds their enabled states and needs all of
    // them to exist.
    LoadValues();
}

void CPropertySheetXMWeather::LoadValues()
{
    const CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    const CXMMapPrefs& weather = *display.GetXMMapPrefs();
    // The show row itself is not disabled below, so the layers can be switched on again from the
    // grid.
    const bool shown = display.GetXMOverlay() != 0;
    Row(kShowRow)->SetOnOffValue(display.GetXMOverlay());
    for (const SProductRow& product : kProductRows) {
        Row(product.id)->SetOnOffValue(weather.GetValue(product.position));
        Row(product.id)->Enable(shown);
    }
    Row(kWindsRow)->SetAltitudeValue(WindsAltitude(weather));
    Row(kSurfaceAnalysisRow)->SetTextValue(SurfaceAnalysisText(weather));
    Row(kCloudTopsRow)->SetAltitudeValue(CloudTopsAltitude(weather));
    for (const unsigned id : {kWindsRow, kSurfaceAnalysisRow, kCloudTopsRow})
        Row(id)->Enable(shown);
}

void CPropertySheetXMWeather::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    CXMMapPrefs& weather = *display.GetXMMapPrefs();
    const unsigned id = row.GetData();
    const bool none = row.GetTextValue() == "None";
    if (id == kShowRow) {
        display.SetXMOverlay(row.GetOnOffValue());
    } else if (id == kWindsRow) {
        // Choosing "None" clears only the switch. The stored level survives, as it does for the
        // cloud tops.
        weather.SetValue(CXMMapPrefs::kWinds, none ? 0 : 1);
        if (!none)
            weather.SetWindLevelFt(row.GetAltitudeValue());
    } else if (id == kCloudTopsRow) {
        weather.SetValue(CXMMapPrefs::kCloudTops, none ? 0 : 1);
        if (!none)
            weather.SetCloudTopsFt(row.GetAltitudeValue());
    } else if (id == kSurfaceAnalysisRow) {
        weather.SetValue(CXMMapPrefs::kSurfaceAnalysis, none ? 0 : 1);
        // "None" is not in kPeriods, so its index is negative and the last chosen period is kept.
        if (const int period = ChoiceIndex(kPeriods, row.GetTextValue()); period >= 0)
            weather.SetValue(CXMMapPrefs::kSurfaceAnalysisHour, period);
    } else {
        for (const SProductRow& product : kProductRows)
            if (product.id == id)
                weather.SetValue(product.position, row.GetOnOffValue());
    }
    // Reloads after every edit, since a change of the show row has to enable or disable all the
    // others.
    LoadValues();
}

void CPropertySheetXMWeather::RestoreDefaults()
{
    // The master switch is kept in CDisplayMapPrefs, outside the object cleared here, and
    // LoadValues reads it again to set the enabled states.
    m_prefs.GetDisplayMapPrefs()->GetXMMapPrefs()->ClearAll();
    LoadValues();
}
