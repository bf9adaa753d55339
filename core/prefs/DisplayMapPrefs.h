#pragma once
// How one map window shows the map: zoom level and centre, background, the
// per-level layers, the satellite-weather switches and the DUATS weather
// overlay, stored under the map's display element ("DisplayPrefs" in the
// preferences file). It also carries the live state a map window and the
// renderer exchange while they draw (rubber lines, the locate marker, the
// last frame and its coordinate system, the cached procedure markers), which
// is never stored or copied.
//
// Every object starts from the map centre last written to the registry
// profile (section "Settings", "Lat" and "Lng") and writes its own centre
// back there when it is destroyed, so a new map opens where the last one
// closed.

#include "ChartPoint.h"
#include "ChartRect.h"
#include "CoreObject.h"
#include "DuatsMapPrefs.h"
#include "MapPrefsList.h"
#include "PixelTypes.h"
#include "PrefsProfile.h"
#include "XMMapPrefs.h"

#include <memory>

class CGDImage;
class CMarkupNode;
class CObArray;
class CRegistryProfile;
class CRotatedCoordSystem;
class CXMLOutFile;
class CXercesXMLParser;

class CDisplayMapPrefs : public CCoreObject {
public:
    // The zoom levels every map offers.
    static constexpr int kZoomLevels = 8;

    // profile may be null: the default centre, nothing written back.
    explicit CDisplayMapPrefs(CRegistryProfile* profile = GetPrefsProfile());
    ~CDisplayMapPrefs() override;
    CDisplayMapPrefs(const CDisplayMapPrefs&) = delete;
    CDisplayMapPrefs& operator=(const CDisplayMapPrefs&) = delete;

    // The settings under the element. A zoom level past the last level reads
    // as the last; nothing else is range-checked.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    // The settings and the satellite-weather overlay flag; the live state stays.
    void CopyFrom(const CDisplayMapPrefs& other);

    int GetZoomLevelCount() const { return m_mapPrefsList.GetSize(); }
    // Degrees the map is turned: the latest GPS course while the stored
    // preferences say track up, else 0. The same for every object.
    double GetRotationAngle() const;

    int GetZoomLevel() const { return m_zoomLevel; }
    void SetZoomLevel(int level) { m_zoomLevel = level; }
    CChartPoint GetCenter() const { return m_center; }
    void SetCenter(const CChartPoint& center) { m_center = center; }
    // 0 none, 1 terrain, 2 light, 3 brown, 5 TAWS (the cockpit's pages),
    // 8 sectional, 9 WAC, 10 TAC, 11 low enroute, 12 high enroute, 13 Landsat.
    int GetBackground() const { return m_background; }
    static bool IsKnownBackground(int code);
    void SetBackground(int background) { m_background = background; }
    int GetVectorOnBackground() const { return m_vectorOnBackground; }
    void SetVectorOnBackground(int on) { m_vectorOnBackground = on; }
    // 25 to 100 percent; 100 is opaque.
    int GetRouteLineTrans() const { return m_routeLineTrans; }
    void SetRouteLineTrans(int percent) { m_routeLineTrans = percent; }

    CMapPrefsList* GetMapPrefsList() { return &m_mapPrefsList; }
    const CMapPrefsList* GetMapPrefsList() const { return &m_mapPrefsList; }
    CXMMapPrefs* GetXMMapPrefs() { return &m_xmMapPrefs; }
    const CXMMapPrefs* GetXMMapPrefs() const { return &m_xmMapPrefs; }
    CDuatsMapPrefs* GetDuatsMapPrefs() { return &m_duatsMapPrefs; }
    const CDuatsMapPrefs* GetDuatsMapPrefs() const { return &m_duatsMapPrefs; }

    // While on, the satellite-weather layer replaces the DUATS weather and
    // TFR layers.
    int GetXMOverlay() const { return m_xmOverlay; }
    void SetXMOverlay(int on) { m_xmOverlay = on; }

    // Rubber lines of route editing and of the ruler share one pair of
    // points, in window pixels.
    void SetRouteDrag(int on, const POINT& start, const POINT& end);
    void SetRulerDrag(int on, const POINT& start, const POINT& end);
    int GetRouteDrag() const { return m_routeDrag; }
    int GetRulerDrag() const { return m_rulerDrag; }
    POINT GetDragStart() const { return m_dragStart; }
    POINT GetDragEnd() const { return m_dragEnd; }

    // The last frame read back after drawing, and its coordinate system.
    // Each setter frees what was held and keeps the new object (or null).
    void SetMapSnapshot(std::shared_ptr<CGDImage> image);
    CGDImage* GetMapSnapshot() const { return m_mapSnapshot.get(); }
    std::shared_ptr<CGDImage> ShareMapSnapshot() const { return m_mapSnapshot; }
    void SetViewCoordSystem(CRotatedCoordSystem* coordSystem);
    CRotatedCoordSystem* GetViewCoordSystem() const { return m_viewCoordSystem.get(); }

    // Airports with instrument procedures, cached for one view area. The
    // list refers to records held elsewhere: freeing it frees the array only.
    int GetProcMarkers() const { return m_procMarkers; }
    void SetProcMarkers(int on) { m_procMarkers = on; }
    void ToggleProcMarkers() { m_procMarkers = m_procMarkers ? 0 : 1; }
    // Frees the list held and keeps the new one (or null).
    void SetProcMarkerList(CObArray* list);
    CObArray* GetProcMarkerList() const { return m_procMarkerList.get(); }
    const CChartRect& GetProcMarkerArea() const { return m_procMarkerArea; }
    void SetProcMarkerArea(const CChartRect& area) { m_procMarkerArea = area; }

    // The blinking marker a map window points with; kind and pulse radius
    // (pixels) belong to that window.
    void SetLocateMarker(int on, int kind, int radius, CChartPoint position);
    int GetLocateMarker() const { return m_locateMarker; }
    int GetLocateMarkerKind() const { return m_locateMarkerKind; }
    int GetLocateMarkerRadius() const { return m_locateMarkerRadius; }
    CChartPoint GetLocateMarkerPosition() const { return m_locateMarkerPosition; }

private:
    CRegistryProfile* m_profile;

    int m_zoomLevel = 1;             // 1 widest to kZoomLevels closest
    CChartPoint m_center;
    int m_background = 1;
    int m_vectorOnBackground = 0;
    int m_routeLineTrans = 100;
    CMapPrefsList m_mapPrefsList{kZoomLevels};
    CXMMapPrefs m_xmMapPrefs;
    CDuatsMapPrefs m_duatsMapPrefs;

    int m_xmOverlay = 0;
    int m_routeDrag = 0;
    int m_rulerDrag = 0;
    POINT m_dragStart{0, 0};
    POINT m_dragEnd{0, 0};
    std::shared_ptr<CGDImage> m_mapSnapshot;
    std::unique_ptr<CRotatedCoordSystem> m_viewCoordSystem;
    int m_procMarkers = 0;
    std::unique_ptr<CObArray> m_procMarkerList;
    CChartRect m_procMarkerArea;
    int m_locateMarker = 0;
    int m_locateMarkerKind = 0;
    int m_locateMarkerRadius = 60;
    CChartPoint m_locateMarkerPosition;
};
