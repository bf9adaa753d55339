// qzsample: writes the parts of the sample data set that are drawn or set up
// in code rather than read from tools/sample: the icon package of the map's
// navigation symbols, the own-ship icons, the chart toolbar's buttons, the
// cockpit's instrument pictures, the weather fronts' symbols, the cloud and
// lightning pictures and the main window's tab pictures; the map's mouse
// cursors, the blank page the reports tab shows before a report is chosen,
// the sample aircraft profile, the user manual and the Web Info tab's list
// of web sites; the airport directory's pictures, help pictures and print
// style sheet; the pictures of the panes whose data is not installed.
//
//   qzsample <data-root>

#include "ButtonArt.h"
#include "CockpitArt.h"
#include "CursorArt.h"
#include "DirectoryArt.h"
#include "FrontSymbolArt.h"
#include "IconPackageWriter.h"
#include "NavSymbolArt.h"
#include "OwnShipArt.h"
#include "PDF.h"
#include "SampleAircraft.h"
#include "SampleWebSites.h"
#include "TabIconArt.h"
#include "UserManual.h"
#include "WeatherIconArt.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: qzsample <data-root>\n", stderr);
        return 2;
    }
    const std::string root = argv[1];
    std::vector<SNamedPicture> icons = DrawNavSymbols();
    for (SNamedPicture& icon : DrawOwnShipIcons())
        icons.push_back(std::move(icon));
    for (SNamedPicture& button : DrawToolbarButtons())
        icons.push_back(std::move(button));
    for (SNamedPicture& picture : DrawCockpitPictures())
        icons.push_back(std::move(picture));
    for (SNamedPicture& symbol : DrawFrontSymbols())
        icons.push_back(std::move(symbol));
    for (SNamedPicture& picture : DrawWeatherIcons())
        icons.push_back(std::move(picture));
    for (SNamedPicture& tab : DrawTabIcons())
        icons.push_back(std::move(tab));
    std::string error;
    if (!WriteIconPackage(root + "/Services/Quazel/images/images.dat", icons, error)) {
        std::fprintf(stderr, "qzsample: %s\n", error.c_str());
        return 1;
    }
    if (!WriteCursorFiles(root + "/Services/Quazel/images")) {
        std::fprintf(stderr, "qzsample: cannot write the cursors into %s/Services/Quazel/images\n", root.c_str());
        return 1;
    }
    try {
        CPDF blank(root + "/Services/Quazel/blank_report.pdf");
        blank.AddPage(CPDF::kPortrait);
        blank.Save();
    } catch (...) {
        std::fprintf(stderr, "qzsample: cannot write the blank report into %s/Services/Quazel\n", root.c_str());
        return 1;
    }
    if (!WriteSampleAircraft(root + "/Aircraft")) {
        std::fprintf(stderr, "qzsample: cannot write the sample aircraft into %s/Aircraft\n", root.c_str());
        return 1;
    }
    if (!WriteSampleWebSites(root + "/Services/Quazel/websites.dat")) {
        std::fprintf(stderr, "qzsample: cannot write the web-site list into %s/Services/Quazel\n", root.c_str());
        return 1;
    }
    if (!WriteUserManual(root + "/QuazelManual.pdf")) {
        std::fprintf(stderr, "qzsample: cannot write the user manual into %s\n", root.c_str());
        return 1;
    }
    if (!WriteDirectoryArt(root, error) || !WritePlaceholderArt(root, error)) {
        std::fprintf(stderr, "qzsample: cannot write %s\n", error.c_str());
        return 1;
    }
    return 0;
}
