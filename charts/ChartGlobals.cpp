/*
 * Defines the shared pointers to the chart sets, null at first.
 */
#include "ChartGlobals.h"

std::atomic<CPlates*> thePlates{nullptr};
std::atomic<CAptDiagramList*> theAptDiagramList{nullptr};
std::atomic<CAFDBookList*> theAFDBookList{nullptr};
std::atomic<CRasterList*> theRasterList{nullptr};
