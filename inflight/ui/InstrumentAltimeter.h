#pragma once
// The altimeter: the GPS altitude on an altitude tape with the latest
// vertical speed on a tape beside it.

#include "ClimbRate.h"
#include "Instrument.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentVerticalTape.h"

class CInstrumentAltimeter : public CInstrument {
public:
    explicit CInstrumentAltimeter(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    void Draw() override;

    double GetClimbRate() const { return m_climb.GetRate(); }

protected:
    void OnResized(int width, int height) override;

private:
    std::unique_ptr<CInstrumentAltitudeTape> m_altitudeTape;
    std::unique_ptr<CInstrumentVerticalTape> m_verticalTape;
    double m_altitudeFt = 0;
    CClimbRate m_climb{1, CClimbRate::SameTimeFix::KeepsAltitude};
};
