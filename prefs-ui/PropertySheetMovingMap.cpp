/*
 * Edits the moving-map preferences through rows for the aircraft icon, the instruments, the screen
 * position, the orientation and the projected course. The On/Off rows are driven by a table of
 * getter and setter pointers, while the other rows are handled one by one. Rows that make sense
 * only with certain settings are enabled or disabled after building, after loading and after an
 * edit that could affect them. Edits are stored at once, and a reset changes the preferences first
 * and then reloads the rows.
 */
#include "PropertySheetMovingMap.h"

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "ChoiceTexts.h"
#include "MovingMapPrefs.h"
#include "SettingsPrompt.h"

namespace {

// The position in each of these two tables is the stored number, so "Track Up" is orientation 1.
// New entries belong at the end.
constexpr const char* kInstrumentTypes[] = {"None", "Four Corners", "Instrument Tapes"};
constexpr const char* kOrientations[] = {"North Up", "Track Up"};
// Has to stay the index of "Instrument Tapes" in kInstrumentTypes, as EnableDependentRows compares
// the stored type with it.
constexpr int kInstrumentTapes = 2;

// The On/Off rows, each with its moving-map switch.
struct SSwitchRow {
    unsigned id;
    const char* name;
    const char* description;
    // Member pointers let one lookup or loop serve every switch, whichever preference lies behind
    // it.
    int (CMovingMapPrefs::*get)() const;
    void (CMovingMapPrefs::*set)(int);
};
// LoadValues looks up a row for every entry here, so each entry also needs an addSwitch call in
// the constructor. Without one, Row would return null and LoadValues would call through it.
const SSwitchRow kSwitchRows[] = {
    {CPropertySheetMovingMap::kShowNextDestRow, "Show Next & Destination Waypoints",
     "Display next and destination waypoints with instrument tapes", &CMovingMapPrefs::GetInstrumentShowNextDest,
     &CMovingMapPrefs::SetInstrumentShowNextDest},
    {CPropertySheetMovingMap::kCompassArcRow, "Compass Arc", "Display the compass arc",
     &CMovingMapPrefs::GetShowCompassArc, &CMovingMapPrefs::SetShowCompassArc},
    {CPropertySheetMovingMap::kBearingLineRow, "Next Waypoint Bearing Line", "Draw a line to the Next Waypoint",
     &CMovingMapPrefs::GetShowNextBearingLine, &CMovingMapPrefs::SetShowNextBearingLine},
    {CPropertySheetMovingMap::kBearingTextRow, "Next Waypoint Bearing Text",
     "Display the bearing text to the Next Waypoint", &CMovingMapPrefs::GetShowNextBearingText,
     &CMovingMapPrefs::SetShowNextBearingText},
    {CPropertySheetMovingMap::kTrackRow, "Aircraft Track Line", "Show the aircraft track line",
     &CMovingMapPrefs::GetTrack, &CMovingMapPrefs::SetTrack},
    {CPropertySheetMovingMap::kMapScaleRow, "Map Scale", "Show the map scale", &CMovingMapPrefs::GetShowMapScale,
     &CMovingMapPrefs::SetShowMapScale},
    {CPropertySheetMovingMap::kProjectedCourseRow, "Projected Course Line",
     "Draw a straight line ahead of the current aircraft position", &CMovingMapPrefs::GetShowProjectedCourse,
     &CMovingMapPrefs::SetShowProjectedCourse},
};

// A null result tells ApplyProperty that the id belongs to a row that is not a switch.
const SSwitchRow* FindSwitch(unsigned id)
{
    for (const SSwitchRow& row : kSwitchRows)
        if (row.id == id)
            return &row;
    return nullptr;
}

} // namespace

CPropertySheetMovingMap::CPropertySheetMovingMap(CAllPrefs& prefs, ISettingsPrompt& prompt)
    : CPropertySheetGroup("Moving Map", kId, prefs, prompt)
{
    const CMovingMapPrefs& map = *prefs.GetMovingMapPrefs();
    // Dereferences the lookup without a test, so it may be called only with ids listed in
    // kSwitchRows. The switches are added by id rather than in one pass over the table because
    // other rows stand between them.
    const auto addSwitch = [&](unsigned id) {
        const SSwitchRow& row = *FindSwitch(id);
        AddOnOffRow(row.name, (map.*row.get)(), row.description, id);
    };
    AddIconRow("Aircraft Icon", map.GetIcon(), "Icon to be displayed for the current GPS position", kIconRow);
    AddNumberRow("Aircraft Transparency", map.GetTrans(), "Transparency level of aircraft icon.  Range 25 to 100.",
                 kIconTransRow, CMovingMapPrefs::kLeastTrans, CMovingMapPrefs::kMostTrans);
    AddListRow("Instrument Display Type", ChoiceText(kInstrumentTypes, map.GetInstrumentType()),
               "Type of instruments to display on screen", kInstrumentTypeRow,
               {kInstrumentTypes[0], kInstrumentTypes[1], kInstrumentTypes[2]});
    AddNumberRow("Instrument Transparency", map.GetInstrumentTrans(),
                 "Transparency level of instruments.  Range 25 to 100.", kInstrumentTransRow, CMovingMapPrefs::kLeastTrans,
                 CMovingMapPrefs::kMostTrans);
    addSwitch(kShowNextDestRow);
    addSwitch(kCompassArcRow);
    AddNumberRow("Aircraft Screen Position", map.GetAircraftScreenPos(),
                 "Position of aircraft icon on the screen.  0 is at the bottom, 100 in the center.", kScreenPosRow,
                 CMovingMapPrefs::kLowestScreenPos, CMovingMapPrefs::kHighestScreenPos);
    AddListRow("Map Orientation", ChoiceText(kOrientations, prefs.GetOrientation()),
               "Orientation of the map when in moving map mode", kOrientationRow, {kOrientations[0], kOrientations[1]});
    for (const unsigned id : {kBearingLineRow, kBearingTextRow, kTrackRow, kMapScaleRow, kProjectedCourseRow})
        addSwitch(id);
    AddValueRow("Distance to Project Course Line", map.GetProjectedCourseDist(),
                "Nautical miles to project the current aircraft course.  Default is 10nm.", kProjectedDistRow, true,
                "0123456789");
    // Comes last because it looks up rows that have to exist by then.
    EnableDependentRows();
}

void CPropertySheetMovingMap::EnableDependentRows()
{
    const CMovingMapPrefs& map = *m_prefs.GetMovingMapPrefs();
    // The icon's state is read from its row, the instrument type from the preferences. Callers
    // therefore have to bring both up to date first. Type 0 disables both instrument rows, type 1
    // enables only the transparency, and type 2 enables the transparency and the waypoint switch.
    Row(kIconTransRow)->Enable(Row(kIconRow)->GetTextValue() != "None");
    Row(kInstrumentTransRow)->Enable(map.GetInstrumentType() != 0);
    Row(kShowNextDestRow)->Enable(map.GetInstrumentType() == kInstrumentTapes);
}

void CPropertySheetMovingMap::LoadValues()
{
    const CMovingMapPrefs& map = *m_prefs.GetMovingMapPrefs();
    Row(kIconRow)->SetIconValue(map.GetIcon());
    Row(kIconTransRow)->SetIntValue(map.GetTrans());
    Row(kInstrumentTypeRow)->SetTextValue(ChoiceText(kInstrumentTypes, map.GetInstrumentType()));
    Row(kInstrumentTransRow)->SetIntValue(map.GetInstrumentTrans());
    Row(kScreenPosRow)->SetIntValue(map.GetAircraftScreenPos());
    // The orientation is kept in CAllPrefs itself, not in the moving-map preferences like the
    // other rows' values.
    Row(kOrientationRow)->SetTextValue(ChoiceText(kOrientations, m_prefs.GetOrientation()));
    for (const SSwitchRow& row : kSwitchRows)
        Row(row.id)->SetOnOffValue((map.*row.get)());
    Row(kProjectedDistRow)->SetIntValue(map.GetProjectedCourseDist());
    // Has to follow the icon row's update above, since the icon's text decides whether its
    // transparency row is enabled.
    EnableDependentRows();
}

// Builds both warnings from one opening that names the row's subject, then leaves the correction
// to HoldToRange. A typed 10 is shown and returned as 25, a typed 120 as 100.
int CPropertySheetMovingMap::HeldTransparency(CMFCPropertyGridPropertyEx& row, const char* what)
{
    const std::string name = std::string("The ") + what + " transparency value must be ";
    return HoldToRange(row, CMovingMapPrefs::kLeastTrans, CMovingMapPrefs::kMostTrans, name + "larger than 25.",
                       name + "smaller than 100.");
}

void CPropertySheetMovingMap::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CMovingMapPrefs& map = *m_prefs.GetMovingMapPrefs();
    // Switches are stored and done with here, because no other row's enabled state depends on
    // them.
    if (const SSwitchRow* flag = FindSwitch(row.GetData())) {
        (map.*flag->set)(row.GetOnOffValue());
        return;
    }
    switch (row.GetData()) {
    case kIconRow:
        // The row shows a symbol's display name but the preferences keep its icon name, so the
        // symbol table translates. Text that matches no symbol leaves the stored icon unchanged.
        for (const SOwnShipSymbol& icon : g_aOwnShipSymbols)
            if (row.GetTextValue() == icon.displayName) {
                map.SetIcon(icon.iconName);
                break;
            }
        break;
    case kIconTransRow:
        map.SetTrans(HeldTransparency(row, "aircraft"));
        break;
    case kInstrumentTypeRow:
        // An unknown text gives a negative index and keeps the stored type; the orientation below
        // is handled the same way.
        if (const int type = ChoiceIndex(kInstrumentTypes, row.GetTextValue()); type >= 0)
            map.SetInstrumentType(type);
        break;
    case kInstrumentTransRow:
        map.SetInstrumentTrans(HeldTransparency(row, "instrument"));
        break;
    case kScreenPosRow:
        // The empty text for the low end makes HoldToRange raise a too small number without a
        // warning.
        map.SetAircraftScreenPos(HoldToRange(row, CMovingMapPrefs::kLowestScreenPos, CMovingMapPrefs::kHighestScreenPos,
                                             "", "The aircraft position value must be smaller than 100."));
        break;
    case kOrientationRow:
        if (const int orientation = ChoiceIndex(kOrientations, row.GetTextValue()); orientation >= 0)
            m_prefs.SetOrientation(orientation);
        break;
    case kProjectedDistRow:
        map.SetProjectedCourseDist(row.GetIntValue());
        break;
    default:
        return;
    }
    // Runs after the store, so a newly chosen icon or instrument type takes effect on the
    // dependent rows at once.
    EnableDependentRows();
}

void CPropertySheetMovingMap::RestoreDefaults()
{
    m_prefs.GetMovingMapPrefs()->SetDefaults();
    LoadValues();
}
