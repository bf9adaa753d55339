/*
 * Starts from the current page with no extra pages offered, then switches on what the point type
 * has and replaces a page it lacks.
 */
#include "FullInfoPages.h"

#include "Waypoint.h"

namespace fullinfo {

SOffer OfferFor(int pointType, int currentPage)
{
    SOffer offer;
    offer.page = currentPage;
    switch (pointType) {
    case CWaypoint::kAirport:
        offer.comm = offer.diagram = offer.directoryPages = offer.flightGuide = true;
        break;
    case CWaypoint::kVOR:
    case CWaypoint::kNDB:
        offer.comm = true;
        // kMetars is not tested here or in the default case, so that page stays selected for any
        // point.
        if (currentPage == kDiagram || currentPage == kDirectoryPages)
            offer.page = kGeneral;
        break;
    default:
        if (currentPage == kDiagram || currentPage == kDirectoryPages || currentPage == kComm ||
            currentPage == kFlightGuide)
            offer.page = kGeneral;
        break;
    }
    return offer;
}

}  // namespace fullinfo
