#pragma once
// The turn coordinator: a needle over the dial picture, turned by the rate
// of turn from the GPS course (3 degrees per second turn it 3 degrees),
// averaged over the last ten fixes.

#include "Instrument.h"
#include "TurnRate.h"

class CInstrumentTurn : public CInstrument {
public:
    explicit CInstrumentTurn(QWidget* parent) : CInstrument(parent) {}

    void OnAppNotify(int code, void* data) override;
    void Draw() override;

    double GetTurnRate() const { return m_turn.GetRate(); }

protected:
    void OnResized(int width, int height) override;

private:
    // Only a change of more than this (degrees per second) repaints.
    static constexpr double kRepaintStep = 0.25;

    std::unique_ptr<CGDImage> m_dial;
    CTurnRate m_turn{10};
    double m_drawnRate = 0;
};
