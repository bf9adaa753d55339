/*
 * Sets the manual's text, held as a list of ready-broken lines, onto portrait pages. One pass runs
 * through kManual with a y position that starts at kTop and falls with each line; a line's marker
 * picks its size and spacing, and a page is added when the text asks for one or the position has
 * dropped below kBottom. The caller gets only a bool, since exceptions thrown on the way end here
 * as false.
 */
#include "UserManual.h"

#include "PDF.h"

#include <vector>

namespace {

// A heading starts with '#'; an empty line is a gap; '=' breaks the page.
const std::vector<std::string> kManual = {
    "#QzEngine User Manual",
    "An open-source flight planner and moving map for general-aviation pilots.",
    "Not for navigation: always check every plan against current official charts.",
    "",
    "#1. The first start",
    "While the program starts, the splash window shows. At the first start of each",
    "version the end-user agreement follows: read it to its end, then press Agree.",
    "Tick \"Do not show this again\" to skip it until the next version; Quit ends the",
    "program. When an account server is configured and no account is known, the",
    "account set-up offers to use an existing account, to create one, or to skip.",
    "",
    "#2. Startup Status",
    "The small \"Startup Status\" window ticks each data set as it is read: airports,",
    "navaids, fixes, obstructions, airways, airspace, procedures, runways, charts,",
    "plates, the airport directory and the subscription updates. It closes by itself",
    "a few seconds after the last one.",
    "",
    "#3. The main window",
    "The tabs along the top hold the chart with the route, the airport directory,",
    "approach plates, weather briefings, reports, the updater and the web pages.",
    "The status bar shows the mouse position, the route distance and the UTC time.",
    "=",
    "#4. Planning a route",
    "Open a route with File/Open (\".dts\" files) or start one on the chart: click",
    "an airport, a navaid or a fix and add it to the route. The Route Information",
    "window shows each leg's course, distance, time and fuel for the chosen aircraft.",
    "Edit/Aircraft sets the aircraft's speeds and fuel burn; Edit/Pilots the pilots.",
    "The route wizard and the plain-language router build a route from a sentence",
    "such as \"KSEA to KPAE via SEA\".",
    "",
    "#5. Moving map and in-flight mode",
    "Connect a GPS receiver from the GPS menu; the map follows the aircraft and the",
    "track log records the flight. Start InFlight opens the full-screen cockpit pages:",
    "the moving map, the route, direct-to, nearest airports, plates and check lists.",
    "",
    "#6. Keeping data current",
    "The Updater tab lists the installed data sets and their state. Expired data are",
    "reported after loading; \"View\" opens the Updater. Downloads come only from the",
    "configured server, and every package is checked before it is installed.",
    "",
    "#7. Files",
    "Routes, reports and track logs are kept in the documents folder; the settings",
    "and the account record in the settings folder, readable by you alone.",
};

// A larger y is higher on the page, so y shrinks as the text goes down. Plain text fits 42 lines
// to a page, at 740, 724 and so on to 84; the next would stand at 68, below kBottom.
constexpr int kTop = 740;
constexpr int kBottom = 72;
constexpr int kLeft = 72;
constexpr int kLineHeight = 16;
constexpr int kTextSize = 11;
constexpr int kHeadingSize = 15;

} // namespace

bool WriteUserManual(const std::string& path)
{
    try {
        CPDF manual(path);
        manual.AddPage(CPDF::kPortrait);
        int y = kTop;
        for (const std::string& line : kManual) {
            // Both reasons for a break share one test, so a '=' that comes just when the page is
            // full adds one page, not two.
            if (line == "=" || y < kBottom) {
                manual.AddPage(CPDF::kPortrait);
                y = kTop;
                // The '=' is used up by the break, while a line that only ran out of room goes on
                // to be drawn at the top of the new page.
                if (line == "=")
                    continue;
            }
            if (!line.empty() && line[0] == '#') {
                // The marker is cut off before printing, and 21 units follow a heading instead of
                // 16.
                manual.AddText(line.substr(1), kHeadingSize, kLeft, y, CPDF::kAlignLeft);
                y -= kLineHeight + 6;
            } else {
                // Gaps pass here too: the empty string still moves y down by a line. Nothing is
                // wrapped, so each string of kManual must fit the page's width as it stands.
                manual.AddText(line, kTextSize, kLeft, y, CPDF::kAlignLeft);
                y -= kLineHeight;
            }
        }
        manual.Save();
        return true;
    } catch (...) {
        // The exception's own reason is dropped here; main prints a general message instead.
        return false;
    }
}
