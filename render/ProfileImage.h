#pragma once
// The route profile: a side view of the trip, distance along the route from
// left to right and altitude upwards, with the sky, the terrain under the
// route coloured by height, the altitude grid, the route points' idents, the
// planned altitudes, the MEA segments and, while a GPS receiver is active,
// the aircraft at its present position. Ground the terrain tiles only model
// is hatched, with a legend that says so. Beside the picture it keeps a
// hit-test picture and the tips whose indexes that picture holds.

#include "CoreObject.h"
#include "GDImage.h"
#include "TerrainList.h"
#include "TerrainSurvey.h"

#include <memory>
#include <string>

class CChartPoint;
class CCoreList;
class CEntireRouteList;
class CMapTiles;
class CMasterWindList;
class CMetarList;
class CMovingMapCtrl;
class IDataFileFolders;
class CTFRList;
class CWaypoint;
class CWinds;

class CProfileImage : public CCoreObject {
public:
    static constexpr int kLeftMargin = 50;
    static constexpr int kRightMargin = 5;
    static constexpr int kTopMargin = 5;
    static constexpr int kBottomMargin = 25;
    // Tops above this (a planned altitude above 58,000 ft) are not drawn.
    static constexpr int kHighestTop = 60000;
    static constexpr const char* kLimitText = "Profile altitude limited to 58,000 ft.";

    // terrain: the level-3 terrain tiles, null for none; gps may be null.
    CProfileImage(CMapTiles* terrain, CMovingMapCtrl* gps, CTFRList* tfrs);
    ~CProfileImage() override;
    CProfileImage(const CProfileImage&) = delete;
    CProfileImage& operator=(const CProfileImage&) = delete;

    void SetWeatherLists(CMasterWindList* winds, CMetarList* metars)
    {
        m_pWinds = winds;
        m_pMetars = metars;
    }
    void SetTFRList(CTFRList* tfrs) { m_pTFRs = tfrs; }
    // Where the airspace files lie: the data folder and the catalogue's
    // folders (the caller's; null, the default, draws no airspace).
    void SetAirspaceFiles(const std::string& dataPath, const IDataFileFolders* folders)
    {
        m_airspaceDataPath = dataPath;
        m_pAirspaceFolders = folders;
    }

    // The next DrawProfile draws afresh.
    void FreeImages();
    // New tips and the terrain sampled again along the route drawn last.
    void Rebuild();
    void DrawProfile(int width, int height, const CEntireRouteList& trip);

    CGDImage* GetImage() const { return m_pImage.get(); }
    CGDImage* GetHitImage() const { return m_pHitImage.get(); }
    CCoreList* GetTips() const { return m_pTips.get(); }
    const CTerrainList& GetSamples() const { return m_samples; }
    int GetTop() const { return m_top; }
    // Feet: the highest of the terrain (at most 20,000 ft), the legs' and the
    // points' altitudes and MEAs, plus 2000 ft.
    int GetTopAltitude() const;

    // The present position in a route copy: no ident, no name, type 7.
    static bool IsPresentPosition(const CWaypoint& point);

    // The winds-aloft levels the profile shows barbs at (feet).
    static constexpr int kWindLevels[] = {3000, 6000, 9000, 12000, 18000, 24000, 30000, 34000, 39000};
    static constexpr int kBarbWidth = 45;
    static constexpr int kBarbHeight = 50;
    // The barb of the wind's component along the course (degrees): the
    // arrowhead points the way the wind pushes, pennants of 50 kt, feathers
    // of 10 and 5; null when the component is 5 kt or less either way.
    static std::unique_ptr<CGDImage> MakeAlongRouteBarb(int directionDeg, int speedKt, double courseDeg);

private:
    void NewImages(int width, int height);
    // The present position goes in before the active point, computed points out.
    void InsertPresentPosition();
    int AltitudeY(double feet) const;
    void DrawSky();
    void DrawAltitudeGrid();
    void DrawTerrain();
    // Diagonal hatching over the ground of the samples that are modelled;
    // false when none is.
    bool HatchModelledGround(CGDImage& ground) const;
    void DrawWaypointLabels();
    void DrawRouteAltitudes();
    void DrawMEAs();
    void DrawMeaSegment(const std::string& label, int mea, int fromX, int toX);
    // "BELOW MEA" over a piece's MEA line; false where the piece has no room.
    bool DrawBelowMea(int mea, int fromX, int toX);
    void DrawAircraft();
    // The place the distance along the route leads to, and the end of the
    // segment it lies on; false past the route's end.
    bool RoutePointAt(double nm, CChartPoint& point, CChartPoint& segmentEnd) const;
    // Each column over an area of the airspace kinds: a line from its floor
    // to its ceiling in the kind's colour, with a tip.
    void DrawAirspace();
    void DrawAirspaceFile(const std::string& fileBase, const std::string& label, int color);
    // Each column over a restriction: a red line from its floor to its
    // ceiling with a tip, the whole layer blended in at 75 %.
    void DrawTFRs();
    void DrawClouds();
    void DrawWinds();
    void DrawWindBarb(const CWinds& station, int altitudeFt, double courseDeg, int x);

    CTerrainList m_samples;
    std::unique_ptr<CEntireRouteList> m_pRoute;
    std::unique_ptr<CGDImage> m_pImage;
    std::unique_ptr<CGDImage> m_pHitImage;
    std::unique_ptr<CCoreList> m_pTips;
    int m_width = 0;
    int m_height = 0;
    int m_top = 0;
    double m_vScale = 0;
    double m_hScale = 0;
    CMapTiles* m_pTerrain;
    CTerrainSurvey m_survey;
    bool m_groundModelled = false;
    CMovingMapCtrl* m_pGps;
    CMasterWindList* m_pWinds = nullptr;
    CMetarList* m_pMetars = nullptr;
    CTFRList* m_pTFRs;
    std::string m_airspaceDataPath;
    const IDataFileFolders* m_pAirspaceFolders = nullptr;
    CGDImage m_aircraftIcon;
};
