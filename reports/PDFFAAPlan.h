#pragma once
// The FAA flight plan form (FAA Form 7233-1) drawn on one portrait page and
// filled from one leg, its aircraft and the pilot.

#include "CoreObject.h"

#include <string>

class CAircraft;
class CPDF;
class CPilot;
class CRouteList;

class CPDFFAAPlan : public CCoreObject {
public:
    // Adds a page with the footer, draws the blank form and fills it. The
    // aircraft may be null: its boxes stay empty. Points named by radial and
    // distance use the installed VOR list when there is one.
    void AddPlanPage(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, const CAircraft* aircraft);
    // Draws the leg's, aircraft's and pilot's values into the form's boxes.
    void FillPlanPage(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, const CAircraft* aircraft);

private:
    void DrawForm(CPDF& pdf);
    // Draws text over up to maxLines lines of 15 points, broken at blanks
    // within lineLength characters; the last line allowed ends in " ...".
    void AddWrappedText(CPDF& pdf, std::string text, int x, int y, size_t lineLength, int maxLines);
};
