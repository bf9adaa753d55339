#pragma once
// A small map window with symbols over a finished build, made as the window
// makes it.

#include "BuildImageBase.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "MapWindowFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <functional>
#include <memory>
#include <vector>

constexpr int kSymbolWindowWidth = 200;
constexpr int kSymbolWindowHeight = 100;
constexpr SIZE kSymbolWindowSize{kSymbolWindowWidth, kSymbolWindowHeight};

// A 200 x 100 window over a finished build around kSeattleCentre: an airspace of
// points enough to be worth keeping, two icons, a picture label, and the
// program's user waypoint list (empty). beforeBuild is given the compositor
// before the window first sizes it.
struct SSymbolWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder{3, &settings, nullptr, "", nullptr, false};
    std::vector<CChartPoint> airspacePoints;
    CUserWaypointList userWaypoints{""};

    explicit SSymbolWindow(const std::function<void(CFinalDraw&)>& beforeBuild = nullptr)
    {
        if (beforeBuild)
            beforeBuild(renderer);
        g_pUserWaypoints = &userWaypoints;
        g_pFindIcon = FindWaypointSquare;
        BuildWindowOver(renderer, builder, kSymbolWindowWidth, kSymbolWindowHeight, kSeattleCentre);
        constexpr int kPoints = 300;
        for (int i = 0; i <= kPoints; ++i)
            airspacePoints.push_back(At(10 + 180 * i / kPoints, 80 - 60 * i / kPoints));
        auto* airspace = new CChartPointListGL;
        airspace->SetPoints(airspacePoints.data(), static_cast<int>(airspacePoints.size()));
        airspace->SetColor(0xFF8000);
        renderer.GetAirspaceList().Add(airspace);
        AddIcon(CDrawSingleIcon::kAirport, 40, 30, 0x00C000);
        AddIcon(CDrawSingleIcon::kVor, 160, 70, 0x0000C0);
        AddLabel(100, 20, 0xC00000);
    }
    ~SSymbolWindow()
    {
        userWaypoints.DeleteAll();
        g_pUserWaypoints = nullptr;
        g_pFindIcon = nullptr;
    }

    CChartPoint At(int x, int y) const { return builder.PixelToPoint({x, y}); }

    void AddIcon(int kind, int x, int y, int rgb)
    {
        renderer.GetNavIconList().Add(new CDrawSingleIcon(SquarePicture(10, rgb), At(x, y), kind, true, 0));
    }

    void AddLabel(int x, int y, int rgb)
    {
        auto* picture = new CGDImage(16, 8);
        picture->FillAll(rgb);
        builder.GetLabelList()->AddImage(true, picture, {x, y}, 1, 0, 8)->SetFixed();
        builder.GetLabelList()->PlaceLabels();
    }

    void AddUserWaypoint(int x, int y)
    {
        auto* point = new CUserWaypoint;
        point->SetIdent("HOME");
        point->SetPosition(At(x, y));
        userWaypoints.Add(point);
    }

    std::unique_ptr<CGDImage> Frame(SIZE size = kSymbolWindowSize, const CChartPoint& centre = kSeattleCentre)
    {
        return FrameCopy(renderer, builder, settings, size, centre);
    }

    // What the build thread does once a build is finished.
    void DrawAhead(const std::vector<CChartPoint>& userWaypointPlaces = {})
    {
        renderer.PrepareMapLayers(builder, settings, kSymbolWindowSize, kSeattleCentre, 0, userWaypointPlaces);
    }
};
