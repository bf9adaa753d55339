#pragma once
// The scene of the 3-D terrain view: a square patch of 512 x 512 map pixels
// around the eye with its terrain heights, its map, terrain-warning and
// satellite pictures, the vertex grid draped with one of them, and the eye.
// A frame refills the grid, drapes the chosen picture and draws the terrain
// and the overlays; the patch is built again only when the eye drifts more
// than 50 pixels from its centre or the level of detail changes.
//
// World units: x east and z north over 0 .. 7500 across the patch, y up in
// metres divided by the level's vertical factor.

#include "ChartCoordObject.h"
#include "ChartPoint.h"
#include "CoreObject.h"
#include "RTexture.h"
#include "TerrainSurvey.h"
#include "TerrainCamera.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CBuildImageBase;
class CBuildTawsLayer;
class CDisplayMapPrefs;
class CEntireRouteList;
class CGDImage;
class CHitsPrefs;
class CInstrumentAltitudeTape;
class CInstrumentCompassTape;
class CInstrumentSpeedTape;
class CMapTilesList;
class CSatLayer;
class CTAWSImage;
class CTerrainTilesList;
class CVertexData;
class IDataFileFolders;

// Where the view finds its data; each stays the caller's and must outlive
// the view.
struct STerrainSources {
    std::string dataPath;
    const IDataFileFolders* folders = nullptr;
    // The background picture store of the draped map; null: none.
    CMapTilesList* mapTiles = nullptr;
    // Terrain heights; null: the patch is flat at sea level.
    CTerrainTilesList* terrain = nullptr;
    // The trip whose route boxes and pins the view shows; null: none.
    CEntireRouteList* trip = nullptr;
};

class CTerrainManager : public CCoreObject {
public:
    static constexpr int kPatchSize = 512;
    static constexpr int kWorldSize = 7500;
    // The eye may drift this far (patch pixels) from the centre before the
    // patch is built around it again.
    static constexpr int kRecentreLimit = 50;
    // The eye never goes lower than this above the ground (world units).
    static constexpr int kEyeClearance = 10;
    // The sky's clear colour.
    static constexpr float kSky[3] = {0.192f, 0.725f, 0.901f};

    // View commands (notification 613).
    enum { kCmdMapVector, kCmdMapTaws, kCmdMapLandsat, kCmdThumbnail, kCmdManual, kCmdVeryDistant,
           kCmdNear = kCmdVeryDistant + 3, kCmdInstruments, kCmdAirspace, kCmdObstructions, kCmdBoxes };
    // Camera commands (notification 615).
    enum { kCamLeft, kCamRight, kCamUp, kCamDown, kCamForward, kCamBack, kCamTiltUp, kCamTiltDown, kCamFollow };

    CTerrainManager(CHitsPrefs* settings, const STerrainSources& sources);
    ~CTerrainManager() override;
    CTerrainManager(const CTerrainManager&) = delete;
    CTerrainManager& operator=(const CTerrainManager&) = delete;

    // Centres the patch on the eye and builds its pictures.
    void BuildPatch();
    // The camera at the middle of the extent and the vertex grid of
    // detail x the patch resolution (odd, at least 3).
    void Init(const CVector3D& origin, const CVector3D& extent, double detail);
    // Refills the grid from the heights; the context must be current.
    void BuildMesh();
    // The highest corner of the mesh's cell under a world point: the drawn
    // ground there is no higher.
    float MeshHeightUnder(float x, float z) const;
    // One frame of that size; the context must be current.
    void Draw(int width, int height);
    void DrawTerrain();

    // The overlays of a frame, after the terrain, blended over it: the
    // route, and the airspace and obstacles as the settings show them. The
    // drawing state is left as found.
    void DrawOverlays();
    void DrawRoute();
    void DrawSpecialUseAirspace();
    void DrawTerminalAirspace();
    void DrawObstructions();
    // The overview inset of the draped picture around the eye's patch pixel.
    void DrawThumbnail(POINT eyePixel);
    // The height in window pixels (origin bottom-left) of the inset's lower
    // edge; the view's height when no inset is drawn.
    int InsetLowerEdge() const;
    // A caution notice at the top of the view, where the pilot looks first.
    // A notice at the top of the view, below the notices drawn before it in
    // the frame.
    void DrawNotice(const char* text);
    // The course tape at the bottom, the speed tape at the left and the
    // altitude tape at the right, as the GPS reads.
    void DrawInstruments();
    // The picture in window pixels (origin bottom-left) at alpha over the
    // frame; the drawing state is left as found, but for the raster position.
    void DrawOverlayImage(CGDImage& image, POINT at, int alpha);

    void OnViewCommand(int code);
    void MoveCamera(int code);
    void MarkStatusChanged() { m_statusChanged = true; }

    // What a frame leaves behind, for the window and its tests.
    const CChartCoordObject& GetPatchMapping() const { return m_patchMapping; }
    const CTerrainCamera* GetCamera() const { return m_pCamera.get(); }
    const CVertexData* GetVertexData() const { return m_pVertices.get(); }
    const CGDImage* GetElevationImage() const { return m_pElevation.get(); }
    const CGDImage* GetTextureImage() const { return m_pTextureImage.get(); }
    int GetVerticalFactor() const { return m_verticalFactor; }
    int GetPatchBuilds() const { return m_patchBuilds; }

    // The level's name as the view shows it ("Very Distant" .. "Near").
    static const char* LevelName(int level);

private:
    // Where the eye is and where it looks this frame.
    struct SEye {
        CChartPoint position;
        double heading = 0;
        double height = 0;
        double tilt = 0;
    };
    // The aircraft as the GPS gives it.
    struct SFix {
        CChartPoint position;
        double trueCourse = 0;
        double magneticCourse = 0;
        double knots = 0;
        double altitudeMetres = 0;
        double altitudeFeet = 0;
        // A receiver with a fix (speed and course), and one whose fix gives
        // the altitude.
        bool known = false;
        bool altitudeKnown = false;
    };

    // What the draped picture was made from.
    struct STextureKey {
        int patchBuilds = -1;
        int mapType = -1;
        bool altitudeKnown = false;
        double altitudeMetres = 0;
        bool operator==(const STextureKey&) const = default;
    };

    SFix ReadFix() const;
    SEye FollowAircraft(const SFix& fix) const;
    SEye TakeEye();
    void TakeFirstEyeFromAircraft();
    void BuildMapTexture(int size, const POINT& centre);
    void MakeTextureImage(const SFix& fix);
    // Diagonal hatching over the patch's modelled ground; false when it has none.
    bool HatchModelledGround(CGDImage& picture) const;
    POINT EyePatchPixel(const CChartPoint& eye) const { return m_patchMapping.PointToPixel(NearPatch(eye)); }
    // The place with its longitude within half a turn of the patch's middle:
    // by the date line the places beyond it are met on the patch's side.
    CChartPoint NearPatch(const CChartPoint& point) const;
    // World x and z of a place (z grows northward).
    POINT WorldXZ(const CChartPoint& point) const;
    // Feet to world units.
    double FeetToWorld(double feet) const;
    void DrawAirspaceVolume(const std::vector<CChartPoint>& boundary, double floorFt, double ceilingFt);
    void SendStatusChanged();
    int LevelZoom() const;

    CHitsPrefs* m_pSettings;
    STerrainSources m_sources;
    std::unique_ptr<CDisplayMapPrefs> m_pDisplayPrefs;
    std::unique_ptr<CTAWSImage> m_pTaws;
    std::unique_ptr<CGDImage> m_pElevation;
    std::unique_ptr<CGDImage> m_pTextureImage;
    CTerrainSurvey m_survey;
    // The texture hatches modelled ground, which the legend then names.
    bool m_textureModelled = false;
    // How far down the frame's notices reach, in pixels.
    int m_noticesHeight = 0;
    std::unique_ptr<CBuildImageBase> m_pMapBuilder;
    std::unique_ptr<CBuildTawsLayer> m_pTawsLayer;
    std::unique_ptr<CSatLayer> m_pSatLayer;
    std::unique_ptr<CTerrainCamera> m_pCamera;
    std::unique_ptr<CInstrumentCompassTape> m_pCompassTape;
    std::unique_ptr<CInstrumentSpeedTape> m_pSpeedTape;
    std::unique_ptr<CInstrumentAltitudeTape> m_pAltitudeTape;
    std::unique_ptr<CVertexData> m_pVertices;
    std::vector<std::uint16_t> m_indices;
    CRTexture m_texture;
    STextureKey m_textureKey;
    CChartCoordObject m_patchMapping;
    CChartCoordObject m_worldMapping;
    // The patch's latitudes and longitudes.
    CChartRect m_patchArea;
    CVector3D m_origin;
    CVector3D m_extent{kWorldSize, 160, kWorldSize};
    unsigned m_gridSize = 0;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_verticalFactor = 6;
    int m_patchBuilds = 0;
    bool m_statusChanged = true;
};
