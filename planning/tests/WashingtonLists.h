#pragma once
// The Washington navigation data of data/, installed in the global lists for
// the length of a test.

#include "AirportList.h"
#include "AirwayList.h"
#include "DataFileAccess.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "QzPaths.h"
#include "VORList.h"
#include "WPTList.h"

#include <string>

class WashingtonLists {
public:
    WashingtonLists()
    {
        theAirportList = &airports;
        theVORList = &vors;
        theNDBList = &ndbs;
        theWPTList = &fixes;
        theAirwayList = &airways;
    }
    ~WashingtonLists()
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        theNDBList = nullptr;
        theWPTList = nullptr;
        theAirwayList = nullptr;
    }
    WashingtonLists(const WashingtonLists&) = delete;
    WashingtonLists& operator=(const WashingtonLists&) = delete;

    static inline const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access{kDataRoot};
    CAirportList airports{kDataRoot, &access};
    CVORList vors{kDataRoot, &access};
    CNDBList ndbs{kDataRoot, &access};
    CWPTList fixes{kDataRoot, &access};
    CAirwayList airways{kDataRoot, &access};
};
