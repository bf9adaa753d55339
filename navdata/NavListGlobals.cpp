/*
 * Defines the shared list pointers, all null at start, and the lock for the TFR set.
 */
#include "NavListGlobals.h"

std::atomic<CAirportList*> theAirportList{nullptr};
std::atomic<CVORList*> theVORList{nullptr};
std::atomic<CNDBList*> theNDBList{nullptr};
std::atomic<CWPTList*> theWPTList{nullptr};
std::atomic<COBSList*> theOBSList{nullptr};
std::atomic<CAirwayList*> theAirwayList{nullptr};
std::atomic<CSUASList*> theSUASList{nullptr};
std::atomic<CTermList*> theTermList{nullptr};

CUserWaypointList* g_pUserWaypoints = nullptr;
CTFRList* g_pTFRList = nullptr;

std::mutex& TFRListMutex()
{
    // Constructed once, on the first call, even when threads race.
    static std::mutex mutex;
    return mutex;
}
