#pragma once
// The approach plates of a list of airports as report pages: one plate per
// portrait page, fitted to the page, or two side by side per landscape page.
// The take-off, alternate and radar minimums pages print only when asked for.

#include "CoreObject.h"

#include <string>
#include <vector>

class CPDF;
class CPilot;
class CPlates;
class CWaypoint;

class CPDFApproach : public CCoreObject {
public:
    enum { kOnePerPage = 1, kTwoPerPage = 2 };
    // Every plate picture is resized to the page as shown.
    static constexpr int kPlateWidth = 800;
    static constexpr int kPlateHeight = 1275;

    struct SMinimums {
        bool takeOff = false;
        bool alternate = false;
        bool radar = false;
    };

    // The airports' plates from the plates database, in list order; an
    // airport without plates and a plate whose page cannot be loaded are
    // left out.
    void AddApproachPages(CPDF& pdf, const CPilot& pilot, const CPlates& plates,
                          const std::vector<const CWaypoint*>& airports, SMinimums minimums, int layout);

    // Whether the title marks a minimums page the choice leaves out.
    static bool IsLeftOut(const std::string& title, SMinimums minimums);
};
