#pragma once
// The heading indicator, an HSI: the magnetic GPS course on a compass tape
// and in four heading boxes around a card of the sectional chart under the
// aircraft, turned course up, and distance, time and
// identifier of the trip's active point below it. The active point is read
// from the trip at every drawing, so the indicator never holds a point the
// trip may delete.

#include "BuildRasterImage.h"
#include "Instrument.h"
#include "InstrumentCompassTape.h"
#include "InstrumentReadouts.h"
#include "InstrumentNumber.h"

class CEntireRouteList;

class CInstrumentHeading : public CInstrument {
public:
    explicit CInstrumentHeading(QWidget* parent);
    ~CInstrumentHeading() override;

    void OnAppNotify(int code, void* data) override;
    void Draw() override;

    double GetHeading() const { return m_headingDeg; }
    // The line under the card as it is drawn now.
    SHsiLegTexts LegTexts() const;

protected:
    void OnResized(int width, int height) override;

private:
    // The card: the bezel over the dial rectangle and the heading boxes.
    void DrawCard(CGDImage& back, const CGDImage& bezel);
    // The chart disc of the side's diameter, null without a chart there.
    const CGDImage* ChartAroundAircraft(int side);
    void DrawLegTexts();

    std::unique_ptr<CInstrumentCompassTape> m_tape;
    // The card's round chart around the aircraft, course up.
    CBuildRasterImage m_chart;
    CInstrumentNumber m_topBox{60, 28, 20};
    CInstrumentNumber m_sideBox{50, 24, 16};
    double m_headingDeg = 0;
};
