#pragma once
// The chart picture builder of the scanned charts (kinds 0 to 4): the chart
// of its kind at its centre, looked up in the installed chart list, cut at
// its zoom index. Without a chart (none there, or a centre on the equator or
// the prime meridian) the picture is black and every conversion (0, 0).

#include "BuildBasicImage.h"

class CRasterChart;

class CBuildRasterImage : public CBuildBasicImage {
public:
    CBuildRasterImage();
    ~CBuildRasterImage() override;

    void SetCenter(const CChartPoint& centre) override;
    void Build() override;
    SImagePoint PointToPixel(const CChartPoint& point) const override;
    SImagePoint PointToViewPixel(const CChartPoint& point) const override;
    CChartPoint PixelToPoint(SImagePoint pixel) const override;

    CRasterChart* GetChart() const { return m_pChart; }
    const CChartPoint& GetCenter() const { return m_centre; }

private:
    CRasterChart* m_pChart = nullptr;
    CChartPoint m_centre{0, 0};
};
