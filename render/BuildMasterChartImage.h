#pragma once
// Holds the chart picture builder of the current chart type and forwards to
// it. A new type makes a new builder with the master's zoom level, centre
// and window rectangle: the scanned charts for types 0 to 4, the Landsat
// imagery for type 5. Any other type leaves the master without a builder,
// and every forwarded call then answers null or (0, 0).

#include "BuildBasicImage.h"

#include <memory>
#include <string>

class IDataFileFolders;

class CBuildMasterChartImage {
public:
    // The data root and its folders source the Landsat imagery is read from;
    // without a source that imagery stays grey. The source must outlive the
    // master.
    explicit CBuildMasterChartImage(std::string dataPath = {}, const IDataFileFolders* folders = nullptr);
    ~CBuildMasterChartImage();

    void SetZoomLevel(int level) { m_zoomLevel = level; }
    void SetOutputRect(const RECT& rect) { m_outputRect = rect; }
    void SetCenter(const CChartPoint& centre) { m_centre = centre; }
    void SetChartType(int type);
    int GetChartType() const { return m_chartType; }
    CBuildBasicImage* GetBuilder() const { return m_pBuilder.get(); }

    CGDImage* RenderAt(const CChartPoint& centre, const CEntireRouteList* route, bool gpsOverlays, bool rebuild);
    SImagePoint PointToPixel(const CChartPoint& point) const;
    SImagePoint PointToViewPixel(const CChartPoint& point) const;
    CChartPoint PixelToPoint(SImagePoint pixel) const;

private:
    std::unique_ptr<CBuildBasicImage> m_pBuilder;
    int m_zoomLevel = 0;
    RECT m_outputRect{0, 0, 0, 0};
    CChartPoint m_centre{0, 0};
    int m_chartType = 0;
    std::string m_dataPath;
    const IDataFileFolders* m_pFolders = nullptr;
};
