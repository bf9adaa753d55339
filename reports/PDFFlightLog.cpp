#include "PDFFlightLog.h"

#include "NavListGlobals.h"
#include "PDF.h"
#include "Pilot.h"
#include "ReportText.h"
#include "RouteList.h"
#include "VORList.h"
#include "Waypoint.h"
#include "WindComponent.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNameWidth = 131;   // the point column less its margins
constexpr int kNameSize = 12;
// Long names are drawn smaller down to this size, so that they stay whole.
constexpr int kSmallestNameSize = 8;
// A name too long for one line at that size is drawn on two, down to this size.
constexpr int kSmallestTwoLineSize = 6;
// A time or fuel the log could not give.
const char* const kNoFigure = "--";

struct SHeader {
    const char* text;
    int x;
    int y;
};

const SHeader kHeaders[] = {
    {"Waypoints", 105, 730}, {"Route", 190, 710},    {"Altitude", 235, 710}, {"Mag", 275, 722},
    {"Crs", 275, 710},       {"Winds", 307, 710},    {"Required", 352, 722}, {"Fuel/Rem", 352, 710},
    {"Fuel", 400, 722},      {"Onboard", 400, 710},  {"Dist/Rem", 452, 710}, {"Time/Rem", 517, 710},
    {"GS", 565, 710},
};

void Rectangle(CPDF& pdf, int left, int right, int top, int bottom)
{
    pdf.MoveTo(left, top);
    pdf.LineTo(right, top);
    pdf.LineTo(right, bottom);
    pdf.LineTo(left, bottom);
    pdf.LineTo(left, top);
}

void Line(CPDF& pdf, double x1, double y1, double x2, double y2)
{
    pdf.MoveTo(x1, y1);
    pdf.LineTo(x2, y2);
    pdf.StrokePath(false);
}

// The frequency of the VOR lying at the point, "" when none is known.
std::string VorFrequencyAt(const CChartPoint& position)
{
    const CVORList* vors = theVORList.load();
    if (!vors)
        return {};
    const int record = vors->FindRecordAt(position);
    if (!vors->IsRecord(record))
        return {};
    const double mhz = vors->GetFrequency(record);
    if (mhz == 0)
        return {};
    const double tenths = mhz * 10;
    return FixedText(mhz, std::fabs(tenths - std::round(tenths)) < 1e-6 ? 1 : 2);
}

// A name too wide for one line of the point column even at the smallest
// size, broken in two at the last space that lets its first line fit (at a
// letter when it has no such space), both lines at a size that holds them.
// A name that two lines at the smallest size cannot hold keeps the beginning
// of its second line, marked as cut.
struct SNameLines {
    std::string first;
    std::string second;
    int size;
};

SNameLines BreakName(const std::string& name)
{
    const auto fits = [](const std::string& text, int size) { return CPDF::GetTextWidth(text, size) < kNameWidth; };
    for (int size = kSmallestNameSize;; --size) {
        std::size_t cut = name.size();
        while (cut > 1 && !fits(name.substr(0, cut), size))
            --cut;
        const std::size_t space = name.rfind(' ', cut);
        std::size_t end = cut;
        std::size_t next = cut;
        if (space != std::string::npos && space > 0 && cut < name.size()) {
            end = space;
            next = space + 1;
        }
        SNameLines lines{name.substr(0, end), name.substr(next), size};
        if (fits(lines.second, size))
            return lines;
        if (size == kSmallestTwoLineSize) {
            while (!lines.second.empty() && !fits(lines.second + "...", size))
                lines.second.pop_back();
            lines.second += "...";
            return lines;
        }
    }
}

} // namespace

CPDFFlightLog::CPDFFlightLog() : m_nRowHeight(40), m_nTableTop(720)
{
}

std::string CPDFFlightLog::GetReportPilotName(const CPilot& pilot)
{
    // A pilot not named yet gives no name at all, so the footer reads
    // "Prepared on ..." rather than naming a blank.
    const std::string& first = pilot.GetFirstName();
    const std::string& last = pilot.GetLastName();
    if (first.empty() || last.empty())
        return first + last;
    return first + " " + last;
}

void CPDFFlightLog::StartPage(CPDF& pdf, const CPilot& pilot)
{
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter(GetReportPilotName(pilot));
    AddHeader(pdf);
    // Every page of a leg that cannot be flown says so under its title; one
    // that stays below its planned altitude says how high it gets.
    if (!m_strNotFlyable.empty())
        pdf.AddText("Not flyable: " + m_strNotFlyable + ".", 10, 306, 748, CPDF::kAlignCenter);
    else if (!m_strCruiseNotReached.empty())
        pdf.AddText(m_strCruiseNotReached + ".", 10, 306, 748, CPDF::kAlignCenter);
    // The log is what the pilot flies by: an airway planned below its
    // minimum en-route altitude is said on it too, under the line above.
    if (!m_strBelowMea.empty())
        pdf.AddText(m_strBelowMea + ".", 8, 306, 736, CPDF::kAlignCenter);
    m_nRow = 0;
}

void CPDFFlightLog::AddHeader(CPDF& pdf)
{
    pdf.AddText("Flight Log", 20, 306, 765, CPDF::kAlignCenter);
    for (const SHeader& header : kHeaders)
        pdf.AddText(header.text, 10, header.x, header.y, CPDF::kAlignCenter);
}

void CPDFFlightLog::AddFlightLog(CPDF& pdf, const CPilot& pilot, const CRouteList& leg)
{
    m_strNotFlyable = leg.GetNotFlyableReason();
    m_strCruiseNotReached = leg.GetCruiseNotReached();
    m_strBelowMea = leg.GetBelowMea();
    m_bOnBoardKnown = true;
    StartPage(pdf, pilot);
    m_dRemainingDistance = leg.GetTotalDistance();
    m_dRemainingTime = leg.GetTotalTime();
    m_dRemainingFuel = leg.GetFuelUsed(false);
    m_dFuelOnBoard = leg.GetFuelOnBoard() - leg.GetStartupFuel();
    m_dPreviousAltitude = leg.GetSize() > 0 ? leg.GetPointAt(0)->GetElevation() : 0;
    m_strAirway.clear();
    m_strMEA.clear();
    m_dSegmentCourse = 0;

    const int last = leg.GetSize() - 1;
    for (int p = 0; p <= last; ++p) {
        const CWaypoint& point = *leg.GetPointAt(p);
        if (p != 0 && p % kSegmentsPerPage == 0) {
            // The point closes this page and opens the next one.
            AddPointRow(pdf, point, m_nRow);
            if (p == last)
                break;
            StartPage(pdf, pilot);
        }
        AddPointRow(pdf, point, m_nRow);
        if (p < last)
            AddSegment(pdf, point, *leg.GetPointAt(p + 1), leg.IsSegmentFlyable(p), m_nRow);
        ++m_nRow;
    }

    // Totals that count a stretch the aircraft cannot fly as free are no
    // totals.
    if (m_strNotFlyable.empty())
        AddTotalFuel(pdf, leg.GetFuelUsed(true), m_nRow);
    else
        AddTotal(pdf, 325, 380, m_nRow, kNoFigure, "Total Fuel", nullptr);
    AddTotalDistance(pdf, leg.GetTotalDistance(), m_nRow);
    if (m_strNotFlyable.empty())
        AddTotalTime(pdf, leg.GetTotalTime(), m_nRow);
    else
        AddTotal(pdf, 485, 550, m_nRow, kNoFigure, "Total Time", "(hh:mm)");
}

void CPDFFlightLog::AddSegment(CPDF& pdf, const CWaypoint& from, const CWaypoint& to, bool flyable, int row)
{
    AddRouteCell(pdf, from, row);
    AddAltitudeCell(pdf, to, row);
    AddCourseCell(pdf, from, row);
    AddWindsCell(pdf, from, row);

    m_dRemainingFuel = std::max(0.0, m_dRemainingFuel - from.GetFuelUsed());
    m_dFuelOnBoard -= from.GetFuelUsed();
    if (m_dFuelOnBoard <= 0)
        m_dFuelOnBoard = 0;
    m_dRemainingDistance = std::max(0.0, m_dRemainingDistance - from.GetSegmentDistance());
    m_dRemainingTime = std::max(0.0, m_dRemainingTime - from.GetSegmentTime());
    if (m_strNotFlyable.empty()) {
        AddFuelRequiredCell(pdf, from.GetFuelUsed(), m_dRemainingFuel, row);
        AddFuelOnboardCell(pdf, m_dFuelOnBoard, row);
        AddDistanceCell(pdf, from.GetSegmentDistance(), m_dRemainingDistance, row);
        AddTimeCell(pdf, from.GetSegmentTime(), m_dRemainingTime, row);
    } else {
        // What remains takes in the stretch that cannot be flown, so it is
        // no figure anywhere on the leg; what is left on board is known only
        // up to that stretch.
        m_bOnBoardKnown = m_bOnBoardKnown && flyable;
        AddSplitCell(pdf, 325, 380, row, flyable ? FixedText(from.GetFuelUsed(), 1) : kNoFigure, kNoFigure);
        if (m_bOnBoardKnown) {
            AddFuelOnboardCell(pdf, m_dFuelOnBoard, row);
        } else {
            StrokeSegmentBox(pdf, 380, 420, row);
            pdf.AddText(kNoFigure, 12, 400, GetSegmentRowTop(row) - 25, CPDF::kAlignCenter);
        }
        AddDistanceCell(pdf, from.GetSegmentDistance(), m_dRemainingDistance, row);
        AddSplitCell(pdf, 485, 550, row, flyable ? HoursMinutesText(from.GetSegmentTime()) : kNoFigure, kNoFigure);
    }
    AddGroundSpeedCell(pdf, from, flyable, row);
}

void CPDFFlightLog::AddPointRow(CPDF& pdf, const CWaypoint& point, int row)
{
    const int top = GetPointRowTop(row);
    Rectangle(pdf, 40, 170, top, top - m_nRowHeight);
    pdf.StrokePath(false);

    std::string name = point.GetName();
    if (name.empty())
        name = point.GetIdent();
    if (name.empty() && point.GetType() == CWaypoint::kFix)
        name = "** Turn " + point.GetTrimmedAirwayName() + " **";
    int size = kNameSize;
    while (size > kSmallestNameSize && CPDF::GetTextWidth(name, size) >= kNameWidth)
        --size;
    // The lines below the name move down when it takes two.
    int below = 0;
    if (CPDF::GetTextWidth(name, size) < kNameWidth) {
        pdf.AddText(name, size, 42, top - 11, CPDF::kAlignLeft);
    } else {
        const SNameLines lines = BreakName(name);
        pdf.AddText(lines.first, lines.size, 42, top - 1 - lines.size, CPDF::kAlignLeft);
        pdf.AddText(lines.second, lines.size, 42, top - 1 - 2 * lines.size, CPDF::kAlignLeft);
        below = 5;
    }

    const int type = point.GetType();
    if (type == CWaypoint::kAirport || type == CWaypoint::kUserPoint) {
        pdf.AddText(point.GetIdent(), 12, 42, top - 24 - below, CPDF::kAlignLeft);
    } else if (type == CWaypoint::kVOR) {
        const std::string frequency = VorFrequencyAt(point.GetPosition());
        if (!frequency.empty())
            pdf.AddText(frequency, 12, 42, top - 24 - below, CPDF::kAlignLeft);
        pdf.AddText(point.GetIdent(), 12, 105, top - 24 - below, CPDF::kAlignLeft);
    }

    const bool twoLines = type == CWaypoint::kAirport || type == CWaypoint::kVOR || type == CWaypoint::kUserPoint;
    const CChartPoint& position = point.GetPosition();
    pdf.AddText(position.FormatLatitude(4) + "  " + position.FormatLongitude(4), 9, 42,
                twoLines ? top - 35 - std::min(below, 3) : top - 22 - below, CPDF::kAlignLeft);
}

void CPDFFlightLog::StrokeSegmentBox(CPDF& pdf, int left, int right, int row)
{
    const int top = GetSegmentRowTop(row);
    Rectangle(pdf, left, right, top, top - m_nRowHeight);
    pdf.StrokePath(false);
}

void CPDFFlightLog::AddRouteCell(CPDF& pdf, const CWaypoint& from, int row)
{
    const int top = GetSegmentRowTop(row);
    StrokeSegmentBox(pdf, 170, 210, row);
    // A computed point goes on along the airway of the point before it.
    const bool direct = from.IsRoutePoint() ? from.GetAirwayName().empty() : m_strAirway.empty();
    if (direct) {
        pdf.AddText("D->", 12, 190, top - 25, CPDF::kAlignCenter);
        m_strAirway.clear();
        m_strMEA.clear();
        return;
    }
    if (from.IsRoutePoint()) {
        m_strAirway = from.GetTrimmedAirwayName();
        m_strMEA = IntText(from.GetAirwayMEA());
    }
    if (m_strMEA.empty()) {
        pdf.AddText(m_strAirway, 12, 190, top - 25, CPDF::kAlignCenter);
    } else {
        pdf.AddText(m_strAirway, 11, 190, top - 18, CPDF::kAlignCenter);
        pdf.AddText(m_strMEA, 10, 190, top - 32, CPDF::kAlignCenter);
    }
}

void CPDFFlightLog::AddAltitudeCell(CPDF& pdf, const CWaypoint& to, int row)
{
    const int top = GetSegmentRowTop(row);
    const int bottom = top - m_nRowHeight;
    StrokeSegmentBox(pdf, 210, 260, row);
    const double altitude = to.GetActualAltitude();
    const std::string value = FixedText(altitude, 0);
    if (altitude == m_dPreviousAltitude) {
        pdf.AddText(value, 12, 235, top - 25, CPDF::kAlignCenter);
    } else {
        // Climb or descent: the arrow above the diagonal, the new altitude below.
        Line(pdf, 210, bottom, 260, top);
        Line(pdf, 218, top - 17, 218, top - 5);
        const int tip = altitude > m_dPreviousAltitude ? top - 5 : top - 17;
        const int barbs = altitude > m_dPreviousAltitude ? top - 10 : top - 12;
        Line(pdf, 218, tip, 213, barbs);
        Line(pdf, 218, tip, 223, barbs);
        pdf.AddText(value, 12, 258, top - 35, CPDF::kAlignRight);
    }
    m_dPreviousAltitude = altitude;
}

void CPDFFlightLog::AddCourseCell(CPDF& pdf, const CWaypoint& from, int row)
{
    StrokeSegmentBox(pdf, 260, 290, row);
    // The climb and descent points split a straight segment, not its course:
    // each part shows the course and variation the navigation log gives the
    // segment, from the route point it starts at.
    if (from.IsRoutePoint()) {
        m_dSegmentCourse = from.GetHeading() - from.GetMagVar();
        if (m_dSegmentCourse <= 0)
            m_dSegmentCourse += 360;
        else if (m_dSegmentCourse > 360)
            m_dSegmentCourse -= 360;
    }
    pdf.AddText(std::to_string(WholeDegreesOfCourse(m_dSegmentCourse)), 12, 275, GetSegmentRowTop(row) - 25,
                CPDF::kAlignCenter);
}

void CPDFFlightLog::AddWindsCell(CPDF& pdf, const CWaypoint& from, int row)
{
    const int top = GetSegmentRowTop(row);
    StrokeSegmentBox(pdf, 290, 325, row);
    const double direction = from.GetWindDirection();
    const double speed = from.GetWindSpeed();
    if (direction == 0 && speed == 0) {
        pdf.AddText("-", 12, 307, top - 25, CPDF::kAlignCenter);
    } else if (direction < 0 || speed < 0) {
        pdf.AddText("?", 12, 307, top - 25, CPDF::kAlignCenter);   // no forecast for the segment
    } else {
        pdf.AddText(FixedText(WindFromDegrees(from), 0), 12, 307, top - 13, CPDF::kAlignCenter);
        pdf.AddText("@", 6, 307, top - 20, CPDF::kAlignCenter);
        pdf.AddText(FixedText(speed, 0), 12, 307, top - 33, CPDF::kAlignCenter);
    }
}

void CPDFFlightLog::AddSplitCell(CPDF& pdf, int left, int right, int row, const std::string& segment,
                                 const std::string& remaining)
{
    const int top = GetSegmentRowTop(row);
    StrokeSegmentBox(pdf, left, right, row);
    Line(pdf, left, top - m_nRowHeight, right, top);
    pdf.AddText(segment, 12, left + 2, top - 13, CPDF::kAlignLeft);
    pdf.AddText(remaining, 12, right - 2, top - 36, CPDF::kAlignRight);
}

void CPDFFlightLog::AddFuelRequiredCell(CPDF& pdf, double segmentFuel, double remaining, int row)
{
    // Tenths, as the segment's: a whole gallon would show 0.4 gallon still
    // to burn as none.
    AddSplitCell(pdf, 325, 380, row, FixedText(segmentFuel, 1), FixedText(remaining, 1));
}

void CPDFFlightLog::AddFuelOnboardCell(CPDF& pdf, double onBoard, int row)
{
    const int top = GetSegmentRowTop(row);
    StrokeSegmentBox(pdf, 380, 420, row);
    if (onBoard <= 0) {
        // Out of fuel: the cell turns pink.
        pdf.SetFillColor(1, 0.75, 0.75);
        Rectangle(pdf, 381, 420, top, top - m_nRowHeight);
        pdf.StrokePath(true);
        pdf.SetFillColor(1, 1, 1);
    }
    pdf.AddText(FixedText(onBoard, onBoard < 100 ? 1 : 0), 12, 400, top - 25, CPDF::kAlignCenter);
}

void CPDFFlightLog::AddDistanceCell(CPDF& pdf, double segmentNm, double remainingNm, int row)
{
    AddSplitCell(pdf, 420, 485, row, FixedText(segmentNm, 1), FixedText(remainingNm, 1));
}

void CPDFFlightLog::AddTimeCell(CPDF& pdf, double segmentSeconds, double remainingSeconds, int row)
{
    AddSplitCell(pdf, 485, 550, row, HoursMinutesText(segmentSeconds), HoursMinutesText(remainingSeconds));
}

void CPDFFlightLog::AddGroundSpeedCell(CPDF& pdf, const CWaypoint& from, bool flyable, int row)
{
    StrokeSegmentBox(pdf, 550, 580, row);
    // A stretch never covered has no speed over the ground, not one backwards.
    pdf.AddText(flyable ? FixedText(from.GetGroundSpeed(), 0) : kNoFigure, 12, 565, GetSegmentRowTop(row) - 25,
                CPDF::kAlignCenter);
}

void CPDFFlightLog::AddTotal(CPDF& pdf, int left, int right, int row, const std::string& value, const char* caption,
                             const char* unitCaption)
{
    const int top = GetSegmentRowTop(row);
    const int bottom = top - m_nRowHeight;
    StrokeSegmentBox(pdf, left, right, row);
    pdf.AddTextInBox(value, 12, left, top - 25, right - left, CPDF::kAlignCenter);
    pdf.AddTextInBox(caption, 10, left, bottom - 12, right - left, CPDF::kAlignCenter);
    if (unitCaption)
        pdf.AddTextInBox(unitCaption, 10, left, bottom - 24, right - left, CPDF::kAlignCenter);
}

void CPDFFlightLog::AddTotalFuel(CPDF& pdf, double fuel, int row)
{
    AddTotal(pdf, 325, 380, row, FixedText(fuel, 1), "Total Fuel", nullptr);
}

void CPDFFlightLog::AddTotalDistance(CPDF& pdf, double distanceNm, int row)
{
    AddTotal(pdf, 420, 485, row, FixedText(distanceNm, 0), "Total Dist.", "(nm)");
}

void CPDFFlightLog::AddTotalTime(CPDF& pdf, double seconds, int row)
{
    AddTotal(pdf, 485, 550, row, HoursMinutesText(seconds), "Total Time", "(hh:mm)");
}
