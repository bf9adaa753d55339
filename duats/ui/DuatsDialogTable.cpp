/*
 * Builds the tables behind the DUATS request dialogs and finds one by request type id. Recurring
 * controls and checks are constants, small builders combine them for the briefing families and the
 * ICAO plans, and MakeTables adds the rest and files each table under its type id.
 * FindDuatsDialogTable builds the map on its first call and hands out pointers into it. Checks,
 * switches and winds lists refer to controls only by id, so an id changed in a control has to
 * change there too.
 */
#include "DuatsDialogTable.h"

#include "DuatsPlanChecks.h"

#include <map>

namespace {

using C = SDuatsControl;

bool NotEmpty(const std::string& text)
{
    return !text.empty();
}

// Radio groups and lists reach a check as their index in text form, with -1 for no choice. "0"
// therefore passes: it is the first button or entry.
bool IsChosen(const std::string& text)
{
    return text != "-1";
}

bool AboveZero(const std::string& text)
{
    return CDuatsPlanChecks::LeadingNumber(text) > 0;
}

bool ThreeLetters(const std::string& text)
{
    return text.size() == 3;
}

bool NotGeneric(const std::string& text)
{
    return text != "GENERIC";
}

// "T/" (the old transponder prefix) as the type's first part of three or more.
bool WithoutTransponderPrefix(const std::string& text)
{
    // Starting with one empty part gives one part more than there are slashes, so front() is valid
    // even for empty text. "T/C172/A" splits into T, C172 and A.
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '/')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    const std::string& first = parts.front();
    // "T/C172/A" is refused, and so is "HT/B757/A", as a first part of up to two characters ending
    // in T counts. "C172/A" passes with only two parts. The empty test has to come before back(),
    // which is undefined on an empty string.
    return !(parts.size() >= 3 && first.size() <= 2 && !first.empty() && first.back() == 'T');
}

// The last string is the element that binds a control to its field of the request, so respelling
// one here breaks the binding unless the request changes with it. The checks below find these
// controls by id.
const C kAircraftId{1039, C::kAircraft, "Aircraft ID", "AircraftID"};
const C kDepartTime{1052, C::kText, "Departure Time (hhmm or +mmmm)", "DepartTime"};
const C kAltitude{1047, C::kAltitude, "Altitude (FL)", "Altitude"};
const C kTimeEnroute{1065, C::kText, "Est. Time Enroute(hhmm)", "ETE"};
const C kBriefingType{1055, C::kRadio, "FAA Weather|Plain Language|Both", "BriefingType"};
const C kFdcNotams{1058, C::kCheck, "General FDC Notams", "FDCNotams"};
const C kAdverse{1075, C::kCheck, "Adverse Weather", "Adverse"};
const C kTropical{1060, C::kCheck, "Tropical Depresion/Hurricane Advisories", "TropicalDepressions"};
const C kAtcDelay{1059, C::kCheck, "ATC Delay and Flow Control Advisories", "ATCDelay"};
const C kDeparture{1044, C::kText, "Departure", "Departure"};
const C kDestination{1045, C::kText, "Destination", "Destinaion"};
const C kAlternate{1064, C::kText, "Alternate", "Alternate"};
const C kRouteOfFlight{1061, C::kMultiLine, "Route of Flight", "RouteOfFlight"};
const C kWeatherCorridor{1062, C::kText, "Weather Corridor Width", "WeatherCorridorWidth"};
const C kWindsCorridor{1063, C::kText, "Winds Corridor Width", "WindsCorridorWidth"};
const C kLocations{1083, C::kText, "Location(s)", "Locations"};
const C kRadius{1068, C::kText, "Radius", "Radius"};

// A table that uses one of these checks must also hold a control with the same id. The forms that
// take the registration as plain text keep 1039 for that reason.
const SDuatsCheck kRegistrationCheck{1039, CDuatsPlanChecks::IsRegistration, "Invalid aircraft registration number."};
const SDuatsCheck kAltitudeCheck{1047, CDuatsPlanChecks::IsAltitude, "Invalid altitude."};
const SDuatsCheck kTimeEnrouteCheck{1065, CDuatsPlanChecks::IsTimeEnroute, "Invalid estimated time enroute."};
const SDuatsCheck kLocationsCheck{1083, NotEmpty, "Invalid location selection."};

SDuatsCheck DepartTimeCheck(const char* message)
{
    return {1052, CDuatsPlanChecks::IsDepartTime, message};
}

// Works on a copy, so marking kAltitudeCheck for one table leaves the shared constant testing
// unconditionally in the others.
SDuatsCheck WithWinds(SDuatsCheck check)
{
    check.onlyWithWinds = true;
    return check;
}

// Puts the common controls first, then those of the kind. The two true values ask for the product
// list and the time zone button; the winds list stays empty until MakeTables fills it for tables
// 10 and 11.
SDuatsDialogTable Abbreviated(UINT templateId, const char* title, std::vector<C> own, std::vector<SDuatsCheck> checks)
{
    std::vector<C> controls{kDepartTime, kAltitude, kAircraftId, kTimeEnroute, kBriefingType, kFdcNotams};
    if (templateId != 152) {
        controls.push_back(kAdverse);
        controls.push_back(kTropical);
    }
    controls.insert(controls.end(), own.begin(), own.end());
    // Inserted at the front because OK runs the checks in order: table 8 ends up testing
    // registration, departure time, altitude, time enroute and then locations.
    checks.insert(checks.begin(), {kRegistrationCheck, DepartTimeCheck("Invalid departure time.")});
    return {templateId, title, controls, checks, true, true, {}};
}

// The standard and outlook briefings along a route, then their area kinds.
SDuatsDialogTable RouteBriefing(UINT templateId, const char* title, std::vector<C> flags, bool windsCorridor)
{
    std::vector<C> controls{kDepartTime, kAltitude, kAircraftId, kTimeEnroute, kDeparture, kDestination,
                            kAlternate,  kRouteOfFlight, kWeatherCorridor};
    if (windsCorridor)
        controls.push_back(kWindsCorridor);
    controls.push_back(kBriefingType);
    controls.insert(controls.end(), flags.begin(), flags.end());
    // The members are set by position: false leaves out the product list, true asks for the time
    // zone button. A member added to SDuatsDialogTable ahead of them would shift both values.
    return {templateId,
            title,
            controls,
            {kRegistrationCheck, DepartTimeCheck("Invalid Departure time."), kAltitudeCheck, kTimeEnrouteCheck,
             {1044, NotEmpty, "Invalid Departure."},
             {1045, NotEmpty, "Invalid Destination."}},
            false,
            true,
            {}};
}

// Takes one facility and a radius in place of a route, so altitude, time enroute and their checks
// are left out. The label of 1044 varies with the kind while its element stays the same.
SDuatsDialogTable AreaBriefing(UINT templateId, const char* title, const char* facilityLabel, std::vector<C> flags)
{
    std::vector<C> controls{kDepartTime, kAircraftId, {1044, C::kText, facilityLabel, "Departure"}, kRadius,
                            kBriefingType};
    controls.insert(controls.end(), flags.begin(), flags.end());
    return {templateId,
            title,
            controls,
            {kRegistrationCheck, DepartTimeCheck("Invalid Departure time."),
             {1044, NotEmpty, "Invalid Terminal Facility."},
             {1068, NotEmpty, "Invalid Radius Selection."}},
            false,
            true,
            {}};
}

// What the ICAO forms share, and the checks they run after the registration.
const C kTypeOfFlight{1050, C::kChoice,
                      "Type of Flight|Scheduled Service|Non Scheduled Air Transport|General Aviation|Military|Other",
                      "TypeOfFlight"};
// These read only controls that IcaoForm itself supplies, which lets both ICAO plans share the
// list whatever extra controls they add.
const std::vector<SDuatsCheck> kIcaoChecks{{1183, AboveZero, "Invalid True Airspeed."},
                                           {1163, AboveZero, "Invalid number of souls entered."},
                                           {1219, CDuatsPlanChecks::IsHoursMinutes, "Invalid Fuel On Board."},
                                           {1065, CDuatsPlanChecks::IsHoursMinutes, "Invalid Estimated Time Enroute."},
                                           {1044, NotEmpty, "Invalid Departure."},
                                           {1045, NotEmpty, "Invalid Destination."}};

// The registration is a plain upper-cased field here, not the aircraft list of kAircraftId, but
// keeps id 1039 so that kRegistrationCheck applies to it. The extra controls follow the common
// ones.
std::vector<C> IcaoForm(std::vector<C> extra)
{
    std::vector<C> controls{{1039, C::kUpper, "Aircraft ID", "AircraftID"},
                            kTypeOfFlight,
                            {1002, C::kText, "Aircraft Type/Wake Turbulence", "ACType"},
                            {1003, C::kText, "COM/NAV/Approach", "ComNav"},
                            {1044, C::kText, "Departure Point", "Departure"},
                            {1120, C::kText, "Departure Time UTC", "DeptTime"},
                            {1183, C::kText, "True Airspeed", "TAS"},
                            {1047, C::kAltitude, "Cruising Alt (FL)", "Altitude"},
                            {1061, C::kText, "Route of Flight", "RouteOfFlight"},
                            {1045, C::kText, "Destination Point", "Destination"},
                            {1065, C::kText, "ETE (HHMM)", "ETE"},
                            {1064, C::kText, "Alternate Airport", "Alternate"},
                            {1108, C::kText, "Other", "Other"},
                            {1219, C::kText, "Fuel on board (HHMM)", "FuelOnboard"},
                            {1163, C::kText, "Num Abd", "NumAboard"},
                            {1164, C::kText, "Color of Aircraft", "Color"},
                            {1158, C::kText, "Pilot Name", "Pilot"},
                            {1231, C::kText, "Address", "Address"},
                            {1235, C::kText, "Phone (xxx-xxx-xxxx)", "Phone"}};
    controls.insert(controls.end(), extra.begin(), extra.end());
    return controls;
}

// withRules has to agree with extra: true needs a control 1121 there for the check to read. Table
// 18 brings that radio group; table 21 has only a note about the rules and passes false.
SDuatsDialogTable IcaoPlan(UINT templateId, const char* title, std::vector<C> extra, bool withRules)
{
    std::vector<SDuatsCheck> checks{kRegistrationCheck};
    if (withRules)
        checks.push_back({1121, IsChosen, "Please select the type of flight."});
    // A plan read back without a type of flight shows none; the host would not take it.
    checks.push_back({1050, IsChosen, "Please select the type of flight."});
    checks.insert(checks.end(), kIcaoChecks.begin(), kIcaoChecks.end());
    // The members not given keep their defaults, so there is no product list or time zone button.
    // Table 21 gets its switches afterwards.
    return {templateId, title, IcaoForm(std::move(extra)), checks};
}

const std::vector<C> kOutlookFlags{
    {1077, C::kCheck, "METAR", "METAR"}, {1078, C::kCheck, "UA", "UA"},         {1079, C::kCheck, "SD", "SD"},
    {1080, C::kCheck, "FD", "FD"},       {1081, C::kCheck, "NO/FDC", "NoFDC"}, {1082, C::kCheck, "ATC", "ATC"},
    kFdcNotams,                          kTropical,
    {0, C::kNote, "Included WX Types: FA, WW, WS, WST, CWA, WA, TAF"}};
const std::vector<C> kStandardFlags{kFdcNotams, kAtcDelay, kTropical};

// Each key is the request's type id, while a table's first member is the template id of its
// dialog. Numbers not filed here, such as 3 or 12 to 16, make the lookup return null.
std::map<int, SDuatsDialogTable> MakeTables()
{
    std::map<int, SDuatsDialogTable> tables;
    // The three buttons take ids 1040 to 1042, so the text field comes at 1043. The false in the
    // last check is spelled out only to reach focusId: an empty text sends the focus to the first
    // button, not to the field tested.
    tables[1] = {143,
                 "Encode/Decode",
                 {{1040, C::kRadio, "Encode|Decode|Extended Decode", "EncodeDecode"},
                  kAircraftId,
                  {1043, C::kText, "", "Input"}},
                 {kRegistrationCheck, {1043, NotEmpty, "You have not entered any text for the decode/encode command.",
                                       false, 1040}}};
    tables[2] = {144,
                 "Preferred Routes",
                 {kAircraftId, {1044, C::kUpper, "Departure", "Deptarture"},
                  {1045, C::kUpper, "Destination", "Destination"}},
                 {kRegistrationCheck,
                  {1044, ThreeLetters, "Only 3 letter identifiers are allowed for your departure."},
                  {1045, ThreeLetters, "Only 3 letter identifiers are allowed for your destination."}}};
    tables[4] = RouteBriefing(147, "Standard WX: Route", kStandardFlags, true);
    tables[5] = AreaBriefing(148, "Standard WX: Area", "Terminal Facility", kStandardFlags);
    tables[6] = RouteBriefing(149, "Outlook WX: Route", kOutlookFlags, false);
    tables[7] = AreaBriefing(150, "Outlook WX: Area", "Departure", kOutlookFlags);
    tables[8] = Abbreviated(151, "Abbreviated WX: Location", {kLocations},
                            {kAltitudeCheck, kTimeEnrouteCheck, kLocationsCheck});
    // Template 152 is the number Abbreviated tests for, so it also decides that this form goes
    // without the adverse weather and tropical boxes. Only the state is required.
    tables[9] = Abbreviated(152, "Abbreviated WX: State/Collective",
                            {{1084, C::kUpper, "State(s)", "State"}, {1085, C::kUpper, "Collective(s)", "Collectives"}},
                            {kAltitudeCheck, kTimeEnrouteCheck, {1084, NotEmpty, "Invalid state selection."}});
    // Time enroute is tested only with the winds product, since its field is disabled otherwise
    // and the pilot could not correct it. Altitude is tested either way.
    tables[10] = Abbreviated(153, "Abbreviated WX: Route",
                             {kDeparture, kDestination, kAlternate, kRouteOfFlight, kWeatherCorridor, kWindsCorridor},
                             {kAltitudeCheck, WithWinds(kTimeEnrouteCheck), {1044, NotEmpty, "Invalid departure."},
                              {1045, NotEmpty, "Invalid destination."}});
    // Keep this in step with the checks: a control listed here but checked without WithWinds could
    // block OK while it is disabled. The winds corridor, 1063, has no check.
    tables[10].windsControls = {1063, 1065};
    tables[11] = Abbreviated(154, "Abbreviated WX: Radius", {kLocations, kRadius},
                             {WithWinds(kAltitudeCheck), WithWinds(kTimeEnrouteCheck), kLocationsCheck,
                              {1068, AboveZero, "Invalid radius selection."}});
    tables[11].windsControls = {1047, 1065};
    // Ids have meaning only inside one template: 1241 is the VFR/ box here and the UHF radio in
    // table 18, and 1120 is a departure time here but the actual destination in table 20. The
    // three flight types take 1121 to 1123.
    tables[17] = {174,
                  "File Flight Plan",
                  {{1121, C::kRadio, "VFR|IFR|DVFR", "FlightType"},
                   {1039, C::kUpper, "Aircraft ID", "AircraftID"},
                   {1002, C::kUpper, "Aircraft Type/Special Equip", "EquipmentType"},
                   {1183, C::kInteger, "True Airspeed", "TAS"},
                   {1044, C::kText, "Departure Point", "Departure"},
                   {1120, C::kText, "Departure Time", "DepartTime"},
                   {1047, C::kAltitude, "Cruising Alt (FL)", "Altitude"},
                   {1241, C::kCheck, "VFR/", "VFRAltitude"},
                   {1061, C::kText, "Route of Flight", "RouteOfFlight"},
                   {1045, C::kText, "Destination Point", "Destinaion"},
                   {1065, C::kText, "ETE (HHMM)", "ETE"},
                   {1155, C::kText, "Remarks", "Remarks"},
                   {1242, C::kCheck, "DC ADIZ", "DCadiz"},
                   {1219, C::kText, "Fuel on board (HHMM)", "FuelOnBoard"},
                   {1064, C::kText, "Alternate Airport", "Alternate"},
                   {1158, C::kText, "Pilot Name", "PilotName"},
                   {1231, C::kText, "Address", "PilotAddress"},
                   {1235, C::kText, "Phone (xxx-xxx-xxxx)", "PilotPhone"},
                   {1171, C::kText, "Home Base", "HomeBase"},
                   {1163, C::kInteger, "Num Abd", "NumAboard"},
                   {1164, C::kText, "Color of Aircraft", "Color"},
                   {1165, C::kText, "Destination Contact (Optional)", "DestinationContact"},
                   {1166, C::kText, "Destination Phone (xxx-xxx-xxxx)", "DestinationPhone"}},
                  {kRegistrationCheck,
                   {1002, WithoutTransponderPrefix, "T/ is no longer a valid selection in the aircraft type."},
                   {1121, IsChosen, "Please select the type of flight."},
                   {1183, AboveZero, "Invalid True Airspeed."},
                   {1163, AboveZero, "Invalid number of souls entered."},
                   {1219, CDuatsPlanChecks::IsHoursMinutes, "Invalid Fuel On Board."},
                   {1065, CDuatsPlanChecks::IsHoursMinutes, "Invalid Estimated Time Enroute."},
                   {1044, NotEmpty, "Invalid Departure."},
                   {1045, NotEmpty, "Invalid Destination."},
                   {1039, NotGeneric, "Please enter a valid aircraft registration."}}};
    // The flight rules take 1121 and 1122 and are tested because of the closing true. None of the
    // other extra controls has a check.
    tables[18] = IcaoPlan(195, "File ICAO Flight Plan",
                          {{1121, C::kRadio, "VFR|IFR", "FlightRules"},
                           {1241, C::kCheck, "Emergency Radio UHF", "ERUHF"},
                           {1242, C::kCheck, "Emergency Radio VHF", "ERVHF"},
                           {1373, C::kCheck, "Emergency Radio ELBA", "ERELBA"},
                           {1374, C::kCheck, "Survival Equipment Polar", "Polar"},
                           {1375, C::kCheck, "Survival Equipment Desert", "Desert"},
                           {1376, C::kCheck, "Survival Equipment Maritime", "Maritime"},
                           {1377, C::kCheck, "Survival Equipment Jungle", "Jungle"},
                           {1378, C::kCheck, "Jackets UHF", "JUHF"},
                           {1379, C::kCheck, "Jackets Light", "JLight"},
                           {1380, C::kCheck, "Jackets VHF", "JVHF"},
                           {1381, C::kCheck, "Jackets Floures", "JFloures"},
                           {1132, C::kText, "Dingies Number", "DingiesNum"},
                           {1152, C::kText, "Dingies Capacity", "DingiesCapacity"},
                           {1153, C::kText, "Dingies Color", "DingiesColor"},
                           {1382, C::kCheck, "Dingies Covered", "DingiesCovered"},
                           {1154, C::kText, "Safety Equipment Remarks", "Safety"}},
                          true);
    // The domestic plan is flown IFR only. Its RNAV boxes are never shown:
    // they carry the request's flags and accuracies through, an accuracy
    // no button stands for coming back as -1.
    tables[21] = IcaoPlan(338, "File Domestic ICAO Flight Plan",
                          {{0, C::kNote, "Flight Rules: IFR Only"},
                           {1494, C::kCheck, "Dept", "RNAVDept", true},
                           {1497, C::kRadio, "1|2", "RNAVDeptAccuracy", true},
                           {1495, C::kCheck, "Enr", "RNAVEnroute", true},
                           {1499, C::kRadio, "1|2|PTP", "RNAVEnrouteAccuracy", true, 1129},
                           {1496, C::kCheck, "Arr", "RNAVArr", true},
                           {1501, C::kRadio, "1|2", "RNAVArrAccuracy", true}},
                          false);
    // Each box enables its own accuracy group and has to list the ids of all its buttons. The
    // enroute group is 1499, 1500 and 1129: counting on from 1499 would give the third button
    // 1501, which is already the first arrival button.
    tables[21].switches = {{1494, {1497, 1498}}, {1495, {1499, 1500, 1129}}, {1496, {1501, 1502}}};
    tables[19] = {176,
                  "Cancel Flight Plan",
                  {{1039, C::kAircraft, "Aircraft Ident", "AircraftID"},
                   {0, C::kNote,
                    "This option will connect you to DUATS and request to cancel a flight plan for the current "
                    "aircraft registration.  It will then switch to manual mode for you to confirm the cancellation."}},
                  {kRegistrationCheck}};
    // As with the cancellation, only the registration is checked; the other fields may be left
    // empty.
    tables[20] = {177,
                  "Close Flight Plan",
                  {{1039, C::kAircraft, "Aircraft Ident", "AircraftID"},
                   {1002, C::kText, "Aircraft Type/ Equipment", "AircraftType"},
                   {1044, C::kText, "Departure", "Departure"},
                   {1119, C::kText, "Planned Destination", "PlannedDestination"},
                   {1120, C::kText, "Actual Destination", "ActualDestination"},
                   {1155, C::kText, "Remarks", "Remarks"}},
                  {kRegistrationCheck}};
    return tables;
}

} // namespace

// For "1|2|PTP" from 1499 with lastButtonId 1129, indexes 0, 1 and 2 give 1499, 1500 and 1129;
// with lastButtonId 0 the ids simply count on. The index is not checked, so a caller must handle
// -1, no choice, beforehand: it would give id - 1.
int RadioButtonId(const SDuatsControl& control, int index, int count)
{
    return control.lastButtonId != 0 && index == count - 1 ? control.lastButtonId : control.id + index;
}

const SDuatsDialogTable* FindDuatsDialogTable(int typeId)
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // pointer and must not free it. MakeTables reads vectors such as kIcaoChecks that are set up
    // at run time, so the first call must not come from another file's static initialisation.
    static const std::map<int, SDuatsDialogTable> tables = MakeTables();
    const auto found = tables.find(typeId);
    return found == tables.end() ? nullptr : &found->second;
}
