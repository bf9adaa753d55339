#pragma once
// The chart picture builder of the scanned charts (kinds 0 to 4): the chart
// of its kind at its centre, looked up in the installed chart list, cut at
// its zoom index. Without a chart (none there, or a centre on the equator or
// the prime meridian) the picture is black and every conversion (0, 0).
// It also cuts the HSI's compass picture: a disc of the chart about the
// centre, turned so that the course points up.

#include "BuildBasicImage.h"

#include <memory>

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

    // Degrees true, for the next compass picture.
    void SetCourse(double course) { m_course = course; }
    // The view about the centre cut to the disc inscribed in the view
    // rectangle (transparent outside it), with the track, the marks toward
    // the active point and the aircraft while a receiver runs, turned so the
    // course points up; the turn widens the picture to hold the whole disc.
    // Owned by the builder until the next call; null without a chart.
    CGDImage* BuildCompassImage(int side, const CEntireRouteList* route);
    // How far the chart's meridian through the middle of the view's bottom
    // edge leans from the picture's vertical, in degrees.
    double GridAngle() const;

    CRasterChart* GetChart() const { return m_pChart; }
    const CChartPoint& GetCenter() const { return m_centre; }

private:
    double m_course = 0;
    std::unique_ptr<CGDImage> m_pCompassImage;
    CRasterChart* m_pChart = nullptr;
    CChartPoint m_centre{0, 0};
};
