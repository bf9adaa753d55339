#pragma once
// The airspeed instrument: the GPS ground speed on a speed tape.

#include "Instrument.h"
#include "InstrumentSpeedTape.h"

class CInstrumentAirspeed : public CInstrument {
public:
    explicit CInstrumentAirspeed(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    void Draw() override;

protected:
    void OnResized(int width, int height) override;

private:
    std::unique_ptr<CInstrumentSpeedTape> m_tape;
    double m_speedKt = 0;
};
