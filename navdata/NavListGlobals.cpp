#include "NavListGlobals.h"

std::atomic<CAirportList*> theAirportList{nullptr};
std::atomic<CVORList*> theVORList{nullptr};
std::atomic<CNDBList*> theNDBList{nullptr};
std::atomic<CWPTList*> theWPTList{nullptr};
