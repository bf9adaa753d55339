/*
 * Asks CommFacts for the point's label and value pairs on each paint and draws them as two
 * columns, one row per pair.
 */
#include "InflightFullCommDlg.h"

#include "CommList.h"
#include "NavListGlobals.h"
#include "WaypointFacts.h"

namespace {

constexpr int kFirstLine = 5;
constexpr int kLineStep = 25;
constexpr int kLabelX = 10;
constexpr int kValueX = 140;
constexpr int kTextHeight = 22;

}  // namespace

CInflightFullCommDlg::CInflightFullCommDlg(QWidget* parent) : CInflightFullPage(parent)
{
    setObjectName("InfoComm");
}

std::vector<SWaypointFact> CInflightFullCommDlg::Lines(const CWaypoint& point)
{
    // The lists are loaded anew at each call, so a list installed later shows at the next paint.
    SWaypointFactSources sources;
    sources.comms = theCommList.load();
    sources.vors = theVORList.load();
    sources.ndbs = theNDBList.load();
    return CommFacts(point, sources);
}

void CInflightFullCommDlg::PaintWaypoint(QPainter& painter, const CWaypoint& point)
{
    int y = kFirstLine;
    for (const SWaypointFact& line : Lines(point)) {
        DrawText(painter, kLabelX, y, kTextHeight, line.label);
        DrawText(painter, kValueX, y, kTextHeight, line.value);
        // The first rows stand at 5, 30 and 55; rows below the page's edge are cut off.
        y += kLineStep;
    }
}
