#pragma once
// Which pages the full-screen waypoint information offers for a point: an
// airport all of them, a VOR or NDB its radio page besides the general one,
// any other point only the general page. A page the point does not offer
// falls back to the general page (the flight guide stays for a navaid: it
// searches the directory for the navaid's identifier).

namespace fullinfo {

enum EPage { kGeneral = 0, kComm = 1, kDiagram = 2, kMetars = 3, kDirectoryPages = 4, kFlightGuide = 5 };

struct SOffer {
    bool comm = false;
    bool diagram = false;
    bool directoryPages = false;
    bool flightGuide = false;
    int page = kGeneral;   // the page to show
};

SOffer OfferFor(int pointType, int currentPage);

}  // namespace fullinfo
