/*
 * Shows the map's appearance preferences as rows and stores the edits. The constructor builds the
 * rows from the preferences, LoadValues refreshes them, and ApplyProperty carries one changed row
 * back. Which rows are enabled is worked out from the preferences, not from the rows, so
 * EnableDependentRows has to run after a new value is stored.
 */
#include "PropertySheetAppearance.h"

#include "AllPrefs.h"
#include "DisplayMapPrefs.h"
#include "MapBackgrounds.h"
#include "MapPrefsList.h"
#include "SettingsPrompt.h"

namespace {

// The shaded-relief backgrounds carry no raster under the navigation data.
bool IsVectorBackground(int code)
{
    // Codes 0 to 3 are "None", "Terrain", "Light" and "Brown" in the MapBackgrounds table;
    // "Sectional", with 8, already falls outside.
    return code >= 0 && code <= 3;
}

} // namespace

CPropertySheetAppearance::CPropertySheetAppearance(CAllPrefs& prefs, ISettingsPrompt& prompt, bool portable)
    : CPropertySheetGroup("Appearance", kId, prefs, prompt)
{
    const CDisplayMapPrefs& display = *prefs.GetDisplayMapPrefs();
    const CMapPrefsList& levels = *display.GetMapPrefsList();
    AddOnOffRow("Navigation Tool Tips", levels.GetNavToolTip(), "Show navigation tool tips on map.", kNavToolTipRow);
    AddOnOffRow("Airport Diagrams", levels.GetAptToolTip(), "Show airport diagrams in tool tips.",
                kAirportDiagramsRow);
    // The list starts empty because its options depend on the layout. A stored background the
    // portable layout lacks, such as "WAC", is still shown as the current one.
    CMFCPropertyGridPropertyEx* background = AddListRow("Background", MapBackgroundName(display.GetBackground()),
                                                        "Select the background choice for the map.", kBackgroundRow, {});
    for (const std::string& name : MapBackgroundNames(portable))
        background->AddOption(name);
    AddOnOffRow("Vector On Raster", display.GetVectorOnBackground(),
                "Toggle Navigation data to be shown on raster or landsat background maps.", kVectorOnRasterRow);
    AddNumberRow("Route Line Transparency", display.GetRouteLineTrans(),
                 "Transparency level of route, track, bearing, and projected course line.  Range 25 to 100.",
                 kRouteLineTransRow, 25, 100);
    // Comes last because it looks up rows added above.
    EnableDependentRows();
}

void CPropertySheetAppearance::LoadValues()
{
    const CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    Row(kNavToolTipRow)->SetOnOffValue(display.GetMapPrefsList()->GetNavToolTip());
    Row(kAirportDiagramsRow)->SetOnOffValue(display.GetMapPrefsList()->GetAptToolTip());
    Row(kBackgroundRow)->SetTextValue(MapBackgroundName(display.GetBackground()));
    Row(kVectorOnRasterRow)->SetOnOffValue(display.GetVectorOnBackground());
    Row(kRouteLineTransRow)->SetIntValue(display.GetRouteLineTrans());
    EnableDependentRows();
}

void CPropertySheetAppearance::EnableDependentRows()
{
    const CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    // Disabling a row leaves its stored preference as it is.
    Row(kVectorOnRasterRow)->Enable(!IsVectorBackground(display.GetBackground()));
    Row(kAirportDiagramsRow)->Enable(display.GetMapPrefsList()->GetNavToolTip() != 0);
}

void CPropertySheetAppearance::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    switch (row.GetData()) {
    case kBackgroundRow:
        // A name that is not in the table leaves the background unchanged, where MapBackgroundCode
        // would answer 0 and select "None".
        for (const SMapBackground& choice : MapBackgrounds())
            if (row.GetTextValue() == choice.name)
                display.SetBackground(choice.code);
        break;
    case kVectorOnRasterRow:
        display.SetVectorOnBackground(row.GetOnOffValue());
        break;
    case kNavToolTipRow:
        display.GetMapPrefsList()->SetNavToolTip(row.GetOnOffValue());
        break;
    case kAirportDiagramsRow:
        display.GetMapPrefsList()->SetAptToolTip(row.GetOnOffValue());
        break;
    case kRouteLineTransRow:
        // The bounds repeat those given to AddNumberRow in the constructor; change both together.
        display.SetRouteLineTrans(HoldToRange(row, 25, 100, "The line transparency value must be larger than 25.",
                                              "The line transparency value must be smaller than 100."));
        break;
    default:
        // An unknown row has stored nothing, so there is nothing to re-enable.
        return;
    }
    EnableDependentRows();
}

void CPropertySheetAppearance::RestoreDefaults()
{
    CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    display.GetMapPrefsList()->SetNavToolTip(1);
    display.GetMapPrefsList()->SetAptToolTip(1);
    // Background 1 is "Terrain", so the LoadValues below also disables the "Vector On Raster" row.
    display.SetBackground(1);
    display.SetVectorOnBackground(0);
    display.SetRouteLineTrans(100);
    LoadValues();
}
