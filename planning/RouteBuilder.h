#pragma once
// The automatic route builders as a route leg calls them: the en-route part
// of a rebuild by route type, and the stretch that a shorthand token of a
// typed route ("*G", "*V", "*J") stands for. Every list returned is new and
// holds new points; the caller owns both. The two end points are borrowed
// and never changed.

class CCoreList;
class CWaypoint;

class IRouteBuilder {
public:
    // The route types, in the order the planning dialogs list them.
    enum { kDirect = 0, kVorToVor = 1, kGpsDirect = 2, kLowAirways = 3, kHighAirways = 4 };
    // Airway classes of BuildAirwaySegment.
    enum { kHighAirwayClass = 0, kLowAirwayClass = 1 };

    virtual ~IRouteBuilder() = default;

    // Copies of the departure and the destination with the points built
    // between them. The altitudes (feet, -1 for none) are for the airway
    // builder only: altitudeFt is one asked for, at which a roundabout way
    // is taken; without one the airways are those whose minimum altitude is
    // not above the leg's altitude legAltitudeFt, and a way more than twice
    // the direct distance is refused.
    virtual CCoreList* Build(const CWaypoint& departure, const CWaypoint& destination, int routeType,
                             int altitudeFt, int legAltitudeFt) = 0;
    // Only the points between the two, without the end points.
    virtual CCoreList* BuildGpsSegment(const CWaypoint& previous, const CWaypoint& next) = 0;
    virtual CCoreList* BuildAirwaySegment(const CWaypoint& previous, const CWaypoint& next, int airwayClass,
                                          int altitudeFt, int legAltitudeFt) = 0;
};

// The builders the legs use, installed by the program at start-up and
// borrowed. While it is null a rebuild gives the direct route and the
// shorthand tokens add nothing.
extern IRouteBuilder* theRouteBuilder;
