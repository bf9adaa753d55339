/*
 * Builds the points of a route between two waypoints, switching on the route type to a builder
 * that appends to a shared output list. Start has to come first, because the builders read the two
 * ends and the list from members that it sets. The VOR and GPS builders walk from the departure
 * toward the destination in great-circle steps and stop when little distance is left or a step
 * gains too little. A whole route then gets copies of both ends, while a segment is returned
 * without them.
 */
#include "Router.h"

#include "AirportList.h"
#include "AirwayRouter.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <cstdio>
#include <memory>

namespace {

// VOR to VOR: a VOR near every 50 nm of the way.
constexpr double kVorHopNm = 50;
constexpr double kVorBoxHalfSizeDeg = 0.5;
// GPS direct: a point about every 100 nm, moved up to 20 nm either way to sit
// on a whole 30-degree radial of the nearest VOR.
constexpr double kGpsStepNm = 100;
constexpr int kGpsWindowNm = 20;
constexpr int kGpsRadialStepDeg = 30;
// Every step of either walk gets at least this much nearer the destination.
constexpr double kMinGainNm = 1;

} // namespace

// The list pointers are read once here, so a router keeps the lists that were installed when it
// was made.
CRouter::CRouter(MessageSink tell)
    : m_tell(std::move(tell))
    , m_pAirways(theAirwayList.load())
    , m_pVORs(theVORList.load())
    , m_pFixes(theWPTList.load())
    , m_pAirports(theAirportList.load())
{
}

// Defined here because the header only forward-declares CAirwayRouter, and deleting it through the
// unique_ptr needs the complete type.
CRouter::~CRouter() = default;

void CRouter::Start(const CWaypoint& departure, const CWaypoint& destination)
{
    m_pDeparture = &departure;
    m_pDestination = &destination;
    // The list of an earlier build is not deleted, since it was already returned to its caller.
    m_pOutput = new CCoreList;
}

CCoreList* CRouter::Build(const CWaypoint& departure, const CWaypoint& destination, int routeType, int altitudeFt,
                          int legAltitudeFt)
{
    Start(departure, destination);
    switch (routeType) {
    case kVorToVor:
        BuildVorRoute();
        break;
    case kGpsDirect:
        BuildGpsRoute();
        break;
    case kLowAirways:
        BuildAirwayRoute(kLowClass, altitudeFt, altitudeFt == kNoAltitude, legAltitudeFt);
        break;
    case kHighAirways:
        BuildAirwayRoute(kHighClass, altitudeFt, altitudeFt == kNoAltitude, legAltitudeFt);
        break;
    default:
        break;
    }
    // Runs for every type, so a builder that added nothing still yields a two-point route.
    AddEndPoints(*m_pOutput);
    return m_pOutput;
}

CCoreList* CRouter::BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next)
{
    Start(previous, next);
    BuildGpsRoute();
    return m_pOutput;
}

CCoreList* CRouter::BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int classFlag,
                                       int altitudeFt, int legAltitudeFt)
{
    Start(previous, next);
    BuildAirwayRoute(classFlag, altitudeFt, true, legAltitudeFt);
    return m_pOutput;
}

// Copies are added because the list's owner deletes its waypoints while the ends are borrowed. The
// airway builder also calls this on a candidate, to measure its length with both ends included.
void CRouter::AddEndPoints(CCoreList& list) const
{
    auto* first = new CWaypoint;
    first->CopyFrom(*m_pDeparture);
    list.InsertAt(0, first);
    auto* last = new CWaypoint;
    last->CopyFrom(*m_pDestination);
    list.Add(last);
}

// With no VOR near any hop, 180 nm shrinks to 130, 80 and 30, and the walk ends with nothing
// added.
void CRouter::BuildVorRoute()
{
    const CChartPoint& target = m_pDestination->GetPosition();
    CChartPoint current = m_pDeparture->GetPosition();
    // Each hop ends nearer the target: the box around the 50 nm point
    // reaches at most some 42 nm from it.
    while (GreatCircleDistanceNm(current, target) >= kVorHopNm) {
        const CChartPoint hop = GreatCirclePointAtDistance(current, target, kVorHopNm);
        CCoreList found;
        if (m_pVORs) {
            const CChartRect box(hop.GetLongitude() - kVorBoxHalfSizeDeg, hop.GetLongitude() + kVorBoxHalfSizeDeg,
                                 hop.GetLatitude() + kVorBoxHalfSizeDeg, hop.GetLatitude() - kVorBoxHalfSizeDeg);
            m_pVORs->AddInRect(box, found, 0);
        }
        auto* vor = found.IsEmpty() ? nullptr : static_cast<CWaypoint*>(found.GetAt(0));
        // Without a VOR the walk still moves on to the bare hop point, but puts no waypoint in the
        // output.
        const CChartPoint& next = vor ? vor->GetPosition() : hop;
        if (!GreatCircleStepGains(current, next, target, kMinGainNm)) {
            found.DeleteAll();
            return;
        }
        current = next;
        if (vor) {
            // Taken out first, or DeleteAll below would delete the waypoint that the output now
            // holds.
            found.RemoveAt(0);
            m_pOutput->Add(vor);
        }
        found.DeleteAll();
    }
}

void CRouter::BuildGpsRoute()
{
    const CChartPoint& target = m_pDestination->GetPosition();
    CChartPoint current = m_pDeparture->GetPosition();
    int counter = 1;
    while (GreatCircleDistanceNm(current, target) >= kGpsStepNm) {
        bool accepted = false;
        // Tries 80 nm first, then each whole mile up to 120, and takes the first that fits, not
        // the one nearest 100.
        for (int offset = -kGpsWindowNm; offset <= kGpsWindowNm && !accepted; ++offset) {
            const CChartPoint at = GreatCirclePointAtDistance(current, target, kGpsStepNm + offset);
            char ident[32];
            std::snprintf(ident, sizeof ident, "GPS%d", counter);
            auto candidate = std::make_unique<CWaypoint>(ident, "", at, CWaypoint::kGPSPoint,
                                                         m_pAirports ? m_pAirports->GetNearestMagVar(at) : 0, 0, 0);
            // Without VORs the radial reads 0, which is on the grid too.
            std::string vor;
            int radial = 0;
            int distanceNm = 0;
            if (m_pVORs)
                m_pVORs->GetRadialDistance(vor, radial, distanceNm, at, 0);
            // A radial of 90 leaves 0 and passes; 95 leaves 5 and the next mile is tried.
            if (radial % kGpsRadialStepDeg != 0)
                continue;
            // Ends the whole walk, not just this try; the points added so far stay in the output.
            if (!GreatCircleStepGains(current, at, target, kMinGainNm))
                return;
            ++counter;
            m_pOutput->Add(candidate.release());
            current = at;
            accepted = true;
        }
        if (accepted)
            continue;
        // No distance in the window fitted, so the walk advances 100 nm without a waypoint and the
        // counter keeps its number for the next one.
        const CChartPoint next = GreatCirclePointAtDistance(current, target, kGpsStepNm);
        if (!GreatCircleStepGains(current, next, target, kMinGainNm))
            return;
        current = next;
    }
}
