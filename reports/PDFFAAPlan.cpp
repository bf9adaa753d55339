/*
 * Draws one leg's flight plan on a single page: the fixed rules and printed words first, then the
 * values, at coordinates that land in the form's boxes. Positions are points from the lower-left
 * corner, so y falls on the way down the form. AddPlanPage sets the order, because drawing goes to
 * the page added last and the values belong on top of the form. The class keeps no data of its
 * own; the contents come from the pilot, leg and aircraft passed in.
 */
#include "PDFFAAPlan.h"

#include "Aircraft.h"
#include "PDF.h"
#include "PDFFlightLog.h"
#include "Pilot.h"
#include "ReportText.h"
#include "RouteList.h"

namespace {

// One row of kLabels, with its fields in the order DrawForm hands them to CPDF::AddText.
struct SLabel {
    const char* text;
    int size;
    int x;
    int y;
    int alignment;
};

// Shorthand for the last column of kLabels. The code decides whether x is the left end, middle or
// right end of the words, so changing one means working out a new x.
constexpr int L = CPDF::kAlignLeft;
constexpr int C = CPDF::kAlignCenter;
constexpr int R = CPDF::kAlignRight;

// The printed words of the form, as the paper form has them.
const SLabel kLabels[] = {
    {"Form Approved: OMB No. 2120-0026", 6, 573, 744, R},
    {"09/30/2006", 6, 574, 738, R},
    {"U.S. DEPARTMENT OF TRANSPORTATION", 6, 95, 725, C},
    {"FEDERAL AVIATION ADMINISTRATION", 6, 95, 716, C},
    {"FLIGHT PLAN", 14, 95, 695, C},
    {"(FAA USE ONLY)", 8, 175, 720, L},
    {"PILOT BRIEFING", 8, 270, 720, L},
    {"VNR", 8, 370, 720, L},
    {"STOPOVER", 8, 295, 700, L},
    {"TIME STARTED", 6, 474, 723, C},
    {"SPECIALIST", 6, 546, 723, C},
    {"INITIALS", 6, 546, 715, C},
    {"1. TYPE", 6, 40, 679, C},
    {"VFR", 6, 48, 666, C},
    {"IFR", 6, 48, 655, C},
    {"DVFR", 6, 48, 643, C},
    {"2. AIRCRAFT", 6, 65, 679, L},
    {"IDENTIFICATION", 6, 72, 673, L},
    {"3. AIRCRAFT TYPE/", 6, 146, 679, L},
    {"SPECIAL EQUIPMENT", 6, 153, 673, L},
    {"4. TRUE", 6, 230, 679, L},
    {"AIRSPEED", 6, 237, 673, L},
    {"5. DEPARTURE POINT", 6, 285, 679, L},
    {"6. DEPARTURE TIME", 6, 451, 679, C},
    {"PROPOSED (Z)", 6, 423, 666, C},
    {"ACTUAL (Z)", 6, 479, 666, C},
    {"7. CRUISING", 6, 512, 679, L},
    {"ALTITUDE", 6, 519, 673, L},
    {"8. ROUTE OF FLIGHT", 6, 25, 630, L},
    {"9. DESTINATION (Name of airport", 6, 25, 543, L},
    {"and city)", 6, 32, 536, L},
    {"10. EST. TIME ENROUTE", 6, 190, 543, C},
    {"HOURS", 6, 165, 532, C},
    {"MINUTES", 6, 215, 532, C},
    {"11. REMARKS", 6, 245, 543, L},
    {"12. FUEL ON BOARD", 6, 70, 481, C},
    {"HOURS", 6, 45, 469, C},
    {"MINUTES", 6, 95, 469, C},
    {"13. ALTERNATE AIRPORT(S)", 6, 125, 481, L},
    {"14. PILOT'S NAME, ADDRESS & TELEPHONE NUMBER & AIRCRAFT HOME BASE", 6, 245, 481, L},
    {"15. NUMBER", 6, 523, 481, L},
    {"ABOARD", 6, 533, 474, L},
    {"17. DESTINATION CONTACT/TELEPHONE (OPTIONAL)", 6, 245, 447, L},
    {"16. COLOR OF AIRCRAFT", 6, 25, 417, L},
    {"CIVIL AIRCRAFT PILOTS. FAR Part 91 requires you file an IFR flight plan to operate under instrument flight "
     "rules in controlled airspace.",
     6, 125, 417, L},
    {"Failure to file could result in a civil penalty not to exceed $1,000 for each violation (Section 901 of "
     "theFederal Aviation Act of 1958, as amended).",
     6, 125, 409, L},
    {"Filing of a VFR flight plan is recommended as a good operating practice. See also Part 99 for requirements "
     "concerning DVFR flight plans.",
     6, 125, 401, L},
    {"", 6, 125, 393, L},
    {"FAA Form 7233-1 (8-82)", 6, 25, 379, L},
    {"CLOSE VFR FLIGHT PLAN WITH _______________ FSS ON ARRIVAL", 10, 499, 376, R},
};

// The rules between the boxes: from (x1, y1) to (x2, y2).
const int kBoxRules[][4] = {
    {60, 687, 60, 639},   {36, 674, 36, 639},   {20, 674, 60, 674},   {20, 663, 60, 663},
    {20, 651, 60, 651},   {141, 687, 141, 639}, {225, 687, 225, 639}, {280, 687, 280, 639},
    {395, 687, 395, 639}, {395, 674, 507, 674}, {451, 674, 451, 639}, {507, 687, 507, 639},
    {140, 551, 140, 489}, {240, 551, 240, 425}, {140, 539, 240, 539}, {190, 539, 190, 489},
    {120, 489, 120, 387}, {20, 477, 120, 477},  {70, 477, 70, 425},   {240, 455, 518, 455},
    {518, 489, 518, 425},
};

// The mark's row in box 1 by flight type: VFR, IFR, DVFR.
const int kFlightTypeMarkY[] = {663, 652, 641};

// Only appends to the path: the first point moves, the others draw lines, and nothing shows until
// the caller strokes. Several calls can so share one stroke. A closed outline has to repeat its
// first point at the end.
void Polyline(CPDF& pdf, std::initializer_list<std::pair<int, int>> points)
{
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            pdf.MoveTo(x, y);
        else
            pdf.LineTo(x, y);
        first = false;
    }
}

// Draws a box's value split in two when it is "HHMM": hours, then minutes.
void AddHoursMinutes(CPDF& pdf, const std::string& hhmm, int hoursX, int minutesX, int y)
{
    // An empty text ends here too and leaves both boxes blank.
    if (hhmm.size() != 4)
        return;   // 100 hours or more: the boxes cannot hold it
    // "0215" puts "02" over the hours and "15" over the minutes.
    pdf.AddText(hhmm.substr(0, 2), 14, hoursX, y, CPDF::kAlignCenter);
    pdf.AddText(hhmm.substr(2, 2), 14, minutesX, y, CPDF::kAlignCenter);
}

// "Street, City, State Zip" of the parts given: a pilot without an address
// leaves the line blank rather than commas.
std::string PilotAddress(const CPilot& pilot)
{
    // State and zip become one part first, so that the loop sets commas only between street, city
    // and this pair: city "Reno" and state "NV" alone give "Reno, NV".
    std::string stateZip = pilot.GetState();
    if (!pilot.GetZip().empty())
        stateZip += (stateZip.empty() ? "" : " ") + pilot.GetZip();
    std::string address;
    for (const std::string& part : {pilot.GetStreet(), pilot.GetCity(), stateZip})
        if (!part.empty())
            address += (address.empty() ? "" : ", ") + part;
    return address;
}

} // namespace

void CPDFFAAPlan::AddPlanPage(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, const CAircraft* aircraft)
{
    // The page has to come first, or the footer and the form would land on the page before it.
    pdf.AddPage(CPDF::kPortrait);
    // Uses the flight log's rule for names: if the first or last name is empty, the other stands
    // without a blank.
    pdf.AddFooter(CPDFFlightLog::GetReportPilotName(pilot));
    DrawForm(pdf);
    FillPlanPage(pdf, pilot, leg, aircraft);
}

void CPDFFAAPlan::DrawForm(CPDF& pdf)
{
    pdf.AddText("FAA Flight Plan", 20, 306, 765, CPDF::kAlignCenter);

    // The frame and the upper left box form one path, so a single stroke draws both at 1.5 points.
    pdf.SetLineWidth(1.5);
    Polyline(pdf, {{20, 735}, {20, 387}, {574, 387}, {574, 735}, {20, 735}});
    Polyline(pdf, {{20, 687}, {170, 687}, {170, 735}});
    pdf.StrokePath(false);

    // The grey band is the part of the form the FAA fills in.
    pdf.SetFillColor(0.75, 0.75, 0.75);
    // The grey must be set after the title, since AddText leaves black as the fill colour. The
    // fill covers what lies beneath it, so the band's dividers, check boxes and words are drawn
    // later.
    Polyline(pdf, {{170, 735}, {170, 687}, {574, 687}, {574, 735}, {170, 735}});
    pdf.StrokePath(true);

    // This width also holds for the box rules and check boxes below.
    pdf.SetLineWidth(0.5);
    for (int y : {687, 639, 551, 489, 425})
        Polyline(pdf, {{20, y}, {574, y}});
    // Dividers inside the grey band, left of the time started and specialist columns.
    for (int x : {430, 519})
        Polyline(pdf, {{x, 687}, {x, 735}});
    pdf.StrokePath(false);

    for (const auto& rule : kBoxRules)
        Polyline(pdf, {{rule[0], rule[1]}, {rule[2], rule[3]}});
    pdf.StrokePath(false);

    // Check boxes of 10 by 8 points beside PILOT BRIEFING, VNR and STOPOVER, given by their
    // lower-left corners: the first runs from (255, 719) to (265, 727).
    for (const auto& [left, bottom] : {std::pair{255, 719}, std::pair{355, 719}, std::pair{280, 699}})
        Polyline(pdf, {{left, bottom}, {left + 10, bottom}, {left + 10, bottom + 8}, {left, bottom + 8}, {left, bottom}});
    pdf.StrokePath(false);

    for (const SLabel& label : kLabels)
        pdf.AddText(label.text, label.size, label.x, label.y, label.alignment);
}

void CPDFFAAPlan::FillPlanPage(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, const CAircraft* aircraft)
{
    // The type indexes kFlightTypeMarkY, so a value outside 0 to 2 must not reach it and leaves
    // box 1 unmarked. Type 1 puts the X at y 652, beside IFR.
    const int flightType = leg.GetFlightType();
    if (flightType >= 0 && flightType < 3)
        pdf.AddText("X", 12, 30, kFlightTypeMarkY[flightType], CPDF::kAlignCenter);

    if (aircraft) {
        pdf.AddText(aircraft->GetRegistration(), 14, 100, 653, CPDF::kAlignCenter);
        pdf.AddText(aircraft->GetACType() + "/" + aircraft->GetACEquip(), 14, 183, 653, CPDF::kAlignCenter);
        pdf.AddText(FixedText(aircraft->GetTAS(), 0), 14, 252, 653, CPDF::kAlignCenter);
        pdf.AddText(aircraft->GetColor(), 14, 70, 402, CPDF::kAlignCenter);
    }
    pdf.AddText(IntText(leg.GetAltitude()), 14, 540, 653, CPDF::kAlignCenter);
    // The proposed time is a UTC time of day; a text that gives none is
    // left for the pilot to write in.
    if (const std::string proposed = leg.GetDepartureUtc(); !proposed.empty())
        pdf.AddText(proposed, 14, 423, 648, CPDF::kAlignCenter);
    pdf.AddText(leg.GetDeparturePlanIdent(), 14, 337, 653, CPDF::kAlignCenter);

    // Five lines from y 615 step down to 555, just above the rule at 551; more lines would run
    // into the boxes below.
    AddWrappedText(pdf, leg.FormatRouteString(), 25, 615, 64, 5);

    pdf.AddText(leg.GetDestinationPlanIdent(), 14, 80, 517, CPDF::kAlignCenter);
    AddHoursMinutes(pdf, leg.FormatTimeEnroute(), 165, 215, 512);

    // Three lines at y 530, 515 and 500 stay above the rule at 489.
    if (!leg.GetRemarks().empty())
        AddWrappedText(pdf, leg.GetRemarks(), 245, 530, 47, 3);
    if (!leg.GetAlternate().empty())
        pdf.AddText(leg.GetAlternate(), 14, 180, 447, CPDF::kAlignCenter);

    // Box 14 also asks for the aircraft's home base, so it ends this line when there is an
    // aircraft.
    std::string pilotLine = pilot.GetFirstName() + " " + pilot.GetLastName() + " " + pilot.GetPhone();
    if (aircraft)
        pilotLine += " " + aircraft->GetHomeBase();
    pdf.AddText(pilotLine, 10, 245, 470, CPDF::kAlignLeft);
    const std::string address = PilotAddress(pilot);
    if (!address.empty())
        pdf.AddText(address, 10, 245, 460, CPDF::kAlignLeft);

    // Either one is enough to fill box 17.
    const std::string contact = leg.GetDestinationContact();
    const std::string phone = leg.GetDestinationPhone();
    if (!contact.empty() || !phone.empty())
        pdf.AddText(contact + " " + phone, 10, 245, 435, CPDF::kAlignLeft);

    // A count nobody gave is left for the pilot to write in.
    if (leg.GetSouls() > 0)
        pdf.AddText(IntText(leg.GetSouls()), 14, 546, 447, CPDF::kAlignCenter);
    // The four-character rule applies here as well: an endurance text of another length leaves box
    // 12 blank.
    AddHoursMinutes(pdf, leg.FormatFuelEndurance(aircraft), 45, 95, 447);
}

// Consumes its own copy of the text, cutting off what each pass prints, until nothing is left or
// maxLines is reached.
void CPDFFAAPlan::AddWrappedText(CPDF& pdf, std::string text, int x, int y, size_t lineLength, int maxLines)
{
    for (int line = 1; !text.empty() && line <= maxLines; ++line, y -= 15) {
        std::string piece = text.substr(0, lineLength);
        // A piece of full length counts as having more behind it, even if the text ends right
        // there, so a printed piece has at most lineLength - 1 characters before any mark.
        if (piece.size() == lineLength) {
            // Break at the last blank of the piece; a piece without one
            // prints nothing and stays for the next line.
            const size_t blank = piece.find_last_of(' ');
            if (blank != std::string::npos && blank >= 1) {
                // With lineLength 47 and the last blank at index 40, 40 characters are printed and
                // the text goes on from that blank.
                piece.resize(blank);
                text.erase(0, blank);
            } else {
                piece.clear();
            }
        } else {
            text.clear();
        }
        // The mark depends on the line number alone and comes on top of lineLength: the fifth
        // route line can reach 63 + 4 = 67 characters.
        if (line == maxLines)
            piece += " ...";
        pdf.AddText(piece, 14, x, y, CPDF::kAlignLeft);
        // The cut leaves the blank at the front of the rest; without trimming, the next line would
        // start indented.
        text = TrimLeadingBlanks(text);
    }
}
