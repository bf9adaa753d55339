#pragma once
// The installed chart data of the run: the plate collection, the airport
// diagrams, the directory books and the scanned chart list. The start-up
// loader reads each on its thread; the main thread publishes it here and
// deletes it at exit. Null until published; only read afterwards.

#include <atomic>

class CAFDBookList;
class CAptDiagramList;
class CPlates;
class CRasterList;

extern std::atomic<CPlates*> thePlates;
extern std::atomic<CAptDiagramList*> theAptDiagramList;
extern std::atomic<CAFDBookList*> theAFDBookList;
extern std::atomic<CRasterList*> theRasterList;
