#include "NavLogTable.h"

#include "EntireRouteList.h"
#include "RouteList.h"
#include "Waypoint.h"
#include "WindComponent.h"

#include <cmath>
#include <cstdio>

namespace {

const char* const kDegree = "\xB0";

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    char text[96];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

std::string DashWhenEmpty(const std::string& text)
{
    return text.empty() ? "-" : text;
}

// What a segment shows: its start's airway, MEA and true heading (its
// course turned into the wind; none where no heading holds the course), the distance,
// time and fuel summed over the climb and descent points on it, and the
// ground speed that covers that distance in that time: the start's own
// would be the climb's on a leg that mostly cruises. A part the aircraft
// cannot fly leaves the segment no ground speed, time or fuel figure: the
// segment is never covered, and counting that part as free would understate
// time and fuel.
struct SSegment {
    int row = 0;
    std::string airway;
    int mea = 0;
    bool hasHeading = false;
    double heading = 0;
    double groundSpeed = 0;
    double distance = 0;
    double seconds = 0;
    double fuel = 0;
    bool flyable = true;

    void Start(const CRouteList& leg, int index, int startRow)
    {
        const CWaypoint& point = *leg.GetPointAt(index);
        flyable = leg.IsSegmentFlyable(index);
        hasHeading = leg.GetSegmentTrueHeading(index, heading);
        row = startRow;
        airway = point.GetTrimmedAirwayName();
        mea = point.GetAirwayMEA();
        groundSpeed = point.GetGroundSpeed();
        distance = point.GetSegmentDistance();
        seconds = point.GetSegmentTime();
        fuel = point.GetFuelUsed();
    }
    void Add(const CWaypoint& point, bool partFlyable)
    {
        flyable = flyable && partFlyable;
        distance += point.GetSegmentDistance();
        seconds += point.GetSegmentTime();
        fuel += point.GetFuelUsed();
    }
    std::vector<std::string> Cells() const
    {
        return {DashWhenEmpty(airway),
                mea == 0 ? std::string("-") : Format("%d", mea),
                !flyable ? CNavLogTable::kNoFigure
                         : Format("%.0f", seconds > 0 ? distance / seconds * 3600 : groundSpeed),
                hasHeading ? Format("%d%s", WholeDegreesOfCourse(heading), kDegree) : CNavLogTable::kNoFigure,
                Format("%.1f", distance),
                flyable ? CNavLogTable::FormatTime(seconds) : CNavLogTable::kNoFigure,
                flyable ? Format("%.1f", fuel) : CNavLogTable::kNoFigure};
    }
};

} // namespace

const char* const CNavLogTable::kHeaders[kColumns] = {
    "Wpt",      "Name",      "Winds (dir @ kts)", "Mag Var",  "Crossing (MSL)", "ETA (hh:mm)", "Airway",
    "MEA (MSL)", "GS (kts)", "Hdg (true)",        "Dst (nm)", "Time (hh:mm)",   "Fuel (gals)",
};

int CNavLogTable::RowCount(const std::vector<int>& routePointsPerLeg)
{
    int rows = 1;
    for (const int points : routePointsPerLeg)
        rows += points <= 2 ? 2 : 2 * points - 2;
    return rows;
}

std::string CNavLogTable::FormatTime(double seconds)
{
    const int minutes = static_cast<int>(std::floor((seconds + 30) / 60));
    return Format("%.2i:%.2i", minutes / 60, minutes % 60);
}

CNavLogTable::CNavLogTable(const CEntireRouteList& trip)
{
    std::vector<const CRouteList*> legs;
    std::vector<int> routePoints;
    for (int i = 0; i < trip.GetSize(); ++i) {
        legs.push_back(static_cast<const CRouteList*>(trip.GetAt(i)));
        routePoints.push_back(legs.back()->GetWaypointCount());
    }
    m_cells.assign(RowCount(routePoints), std::vector<std::string>(kColumns));
    for (int column = 0; column < kColumns; ++column)
        m_cells[0][column] = kHeaders[column];

    int pointRow = 1;
    for (size_t legIndex = 0; legIndex < legs.size(); ++legIndex) {
        const CRouteList& leg = *legs[legIndex];
        const int count = routePoints[legIndex];
        if (!leg.IsFlyable())
            m_notices.push_back(leg.GetTitle() + " cannot be flown: " + leg.GetNotFlyableReason() + ".");
        else if (!leg.GetCruiseNotReached().empty())
            m_notices.push_back(leg.GetTitle() + ": " + leg.GetCruiseNotReached() + ".");
        if (!leg.GetBelowMea().empty())
            m_notices.push_back(leg.GetTitle() + ": " + leg.GetBelowMea() + ".");
        int segmentRow = pointRow;
        int routeIndex = 0;
        SSegment segment;
        for (int i = 0; i < leg.GetSize(); ++i) {
            const CWaypoint& point = *leg.GetPointAt(i);
            if (!point.IsRoutePoint()) {
                // Folds into the segment it lies on, whichever row that took.
                segment.Add(point, leg.IsSegmentFlyable(i));
                if (routeIndex > 0)
                    SetCells(segment.row, kFirstSegmentColumn, segment.Cells());
                continue;
            }
            const bool first = routeIndex == 0;
            SetCell(pointRow, 0, point.GetIdent());
            SetCell(pointRow, 1, DashWhenEmpty(point.GetName()));
            SetCell(pointRow, 2,
                    point.GetWindDirection() == 0 && point.GetWindSpeed() == 0
                        ? std::string("-")
                        : Format("%.0f%s @ %.0f", WindFromDegrees(point), kDegree, point.GetWindSpeed()));
            SetCell(pointRow, 3, Format("%d%s", point.GetMagVar(), kDegree));
            SetCell(pointRow, kCrossingColumn, first ? "-" : Format("%.0f", point.GetPlannedAltitude()));
            // A point the log could give no time over (one past a segment
            // that cannot be flown) has no estimate to show.
            SetCell(pointRow, 5, first ? "-" : point.GetEtaText().empty() ? kNoFigure : point.GetEtaText());
            if (first || routeIndex == count - 1) {
                ++pointRow;
            } else {
                Span(pointRow, pointRow + 1, 0, kFirstSegmentColumn - 1);
                pointRow += 2;
            }
            if (routeIndex < count - 1) {
                segment.Start(leg, i, segmentRow);
                SetCells(segment.row, kFirstSegmentColumn, segment.Cells());
                Span(segmentRow, segmentRow + 1, kFirstSegmentColumn, kColumns - 1);
                segmentRow += routeIndex < count - 2 ? 2 : 1;
            }
            // A stop ends one leg and starts the next: one waypoint.
            if (first && legIndex > 0)
                Span(pointRow - 2, pointRow - 1, 0, 3);
            ++routeIndex;
        }
    }
}

void CNavLogTable::SetCells(int row, int firstColumn, const std::vector<std::string>& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        SetCell(row, firstColumn + static_cast<int>(i), texts[i]);
}

void CNavLogTable::SetCell(int row, int column, std::string text)
{
    if (row >= 1 && row < GetRowCount())
        m_cells[row][column] = std::move(text);
}

void CNavLogTable::Span(int firstRow, int lastRow, int firstColumn, int lastColumn)
{
    if (firstRow >= 1 && lastRow < GetRowCount())
        m_spans.push_back({firstRow, lastRow, firstColumn, lastColumn});
}
