#pragma once
// The application's installed navigation lists, one of each kind. Null until
// the main thread installs the list the data loader built; an installed list
// is never replaced and is deleted at shut-down. Map build threads read the
// pointers while the main thread may still install, hence atomics. A null
// list reads as an empty one.

#include <atomic>
#include <mutex>

class CAirportList;
class CAirwayList;
class CNDBList;
class COBSList;
class CSUASList;
class CTermList;
class CVORList;
class CWPTList;

extern std::atomic<CAirportList*> theAirportList;
extern std::atomic<CVORList*> theVORList;
extern std::atomic<CNDBList*> theNDBList;
extern std::atomic<CWPTList*> theWPTList;
extern std::atomic<COBSList*> theOBSList;
extern std::atomic<CAirwayList*> theAirwayList;
extern std::atomic<CSUASList*> theSUASList;
extern std::atomic<CTermList*> theTermList;

// The user waypoints and the current TFR set, shared by the application,
// which makes and replaces them, and the map builders, which read them.
// Plain pointers, set on the main thread; null when absent.
class CTFRList;
class CUserWaypointList;
extern CUserWaypointList* g_pUserWaypoints;
extern CTFRList* g_pTFRList;
// Held while the TFR set is replaced and while a map build thread draws it.
std::mutex& TFRListMutex();
