#pragma once
// The pilots a planning dialog offers and the application's current pilot,
// which the pilot's choice in a dialog replaces.

#include <functional>

class CAircraftList;
class CPilot;
class CPilotList;

struct SPilotChoice {
    CPilotList* pilots = nullptr;
    std::function<CPilot*()> current;
    std::function<void(CPilot*)> choose;
};

// The application's pilot list and current pilot.
SPilotChoice AppPilotChoice();
// The application's aircraft profiles.
CAircraftList* AppAircraftList();
