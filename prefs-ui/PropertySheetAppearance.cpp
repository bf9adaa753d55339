#include "PropertySheetAppearance.h"

#include "AllPrefs.h"
#include "DisplayMapPrefs.h"
#include "MapPrefsList.h"
#include "SettingsPrompt.h"

namespace {

struct SBackground {
    int code;
    const char* text;
    bool portable;   // offered in the portable layout too
};
constexpr SBackground kBackgrounds[] = {{0, "None", true},        {1, "Terrain", true},       {2, "Light", true},
                                        {3, "Brown", true},       {8, "Sectional", true},     {9, "WAC", false},
                                        {10, "TAC", false},       {11, "Low Enroute", true},  {12, "High Enroute", false},
                                        {13, "Landsat", false}};

// The shaded-relief backgrounds carry no raster under the navigation data.
bool IsVectorBackground(int code)
{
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
    CMFCPropertyGridPropertyEx* background = AddListRow("Background", BackgroundText(display.GetBackground()),
                                                        "Select the background choice for the map.", kBackgroundRow, {});
    for (const SBackground& choice : kBackgrounds)
        if (choice.portable || !portable)
            background->AddOption(choice.text);
    AddOnOffRow("Vector On Raster", display.GetVectorOnBackground(),
                "Toggle Navigation data to be shown on raster or landsat background maps.", kVectorOnRasterRow);
    AddNumberRow("Route Line Transparency", display.GetRouteLineTrans(),
                 "Transparency level of route, track, bearing, and projected course line.  Range 25 to 100.",
                 kRouteLineTransRow, 25, 100);
    EnableDependentRows();
}

std::string CPropertySheetAppearance::BackgroundText(int code)
{
    for (const SBackground& choice : kBackgrounds)
        if (choice.code == code)
            return choice.text;
    return {};
}

void CPropertySheetAppearance::LoadValues()
{
    const CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    Row(kNavToolTipRow)->SetOnOffValue(display.GetMapPrefsList()->GetNavToolTip());
    Row(kAirportDiagramsRow)->SetOnOffValue(display.GetMapPrefsList()->GetAptToolTip());
    Row(kBackgroundRow)->SetTextValue(BackgroundText(display.GetBackground()));
    Row(kVectorOnRasterRow)->SetOnOffValue(display.GetVectorOnBackground());
    Row(kRouteLineTransRow)->SetIntValue(display.GetRouteLineTrans());
    EnableDependentRows();
}

void CPropertySheetAppearance::EnableDependentRows()
{
    const CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    Row(kVectorOnRasterRow)->Enable(!IsVectorBackground(display.GetBackground()));
    Row(kAirportDiagramsRow)->Enable(display.GetMapPrefsList()->GetNavToolTip() != 0);
}

void CPropertySheetAppearance::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    switch (row.GetData()) {
    case kBackgroundRow:
        for (const SBackground& choice : kBackgrounds)
            if (row.GetTextValue() == choice.text)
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
        display.SetRouteLineTrans(HoldToRange(row, 25, 100, "The line transparency value must be larger than 25.",
                                              "The line transparency value must be smaller than 100."));
        break;
    default:
        return;
    }
    EnableDependentRows();
}

void CPropertySheetAppearance::RestoreDefaults()
{
    CDisplayMapPrefs& display = *m_prefs.GetDisplayMapPrefs();
    display.GetMapPrefsList()->SetNavToolTip(1);
    display.GetMapPrefsList()->SetAptToolTip(1);
    display.SetBackground(1);
    display.SetVectorOnBackground(0);
    display.SetRouteLineTrans(100);
    LoadValues();
}
