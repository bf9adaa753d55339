#pragma once
// The chart picture builder of the Landsat imagery (chart type 5): zoom
// levels 0 to 7 read satellite levels 2 to 9, whose linear lat/lon mapping
// gives the chart pixels. Without a data root, or at a level outside 0 to 7,
// the builder has no tile file and its picture stays black, lightened to
// grey.

#include "BuildBasicImage.h"
#include "ChartCoordObject.h"

#include <memory>
#include <string>

class CSatLayer;
class IDataFileFolders;

class CBuildLandsatImage : public CBuildBasicImage {
public:
    static constexpr int kChartType = 5;
    static constexpr int kLastZoomLevel = 7;

    // The folders source, when given, must outlive the builder.
    CBuildLandsatImage(const std::string& dataPath, const IDataFileFolders* folders);
    ~CBuildLandsatImage() override;

    void SetCenter(const CChartPoint& centre) override { m_centre = centre; }
    void SetZoomLevel(int level) override;
    void Build() override;
    SImagePoint PointToPixel(const CChartPoint& point) const override;
    SImagePoint PointToViewPixel(const CChartPoint& point) const override;
    CChartPoint PixelToPoint(SImagePoint pixel) const override;

    // The satellite level a zoom level reads.
    static int SatelliteLevel(int zoomLevel) { return zoomLevel + 2; }

private:
    std::unique_ptr<CSatLayer> m_pSatellite;
    CChartCoordObject m_levelCoords;
    CChartPoint m_centre{0, 0};
};
