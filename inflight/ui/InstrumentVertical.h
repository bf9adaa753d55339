#pragma once
// The vertical-speed indicator: the GPS climb or descent rate, averaged over
// the last ten fixes, in hundreds of feet per minute.

#include "ClimbRate.h"
#include "Instrument.h"

class CInstrumentVertical : public CInstrument {
public:
    explicit CInstrumentVertical(QWidget* parent) : CInstrument(parent) {}

    void OnAppNotify(int code, void* data) override;
    void Draw() override;

    double GetClimbRate() const { return m_climb.GetRate(); }

private:
    CClimbRate m_climb{10};
};
