#include "InstrumentAirspeed.h"

#include "MovingMapCtrl.h"
#include "NotifyCodes.h"

CInstrumentAirspeed::CInstrumentAirspeed(QWidget* parent)
    : CInstrument(parent), m_tape(std::make_unique<CInstrumentSpeedTape>(200, 90))
{
}

void CInstrumentAirspeed::OnAppNotify(int code, void*)
{
    CMovingMapCtrl* gps = Gps();
    if (code != NOTIFY_GPS_POSITION || !GetBackImage() || !gps)
        return;
    const double speed = gps->GetSpeed().GetValue(CSpeed::Knots);
    SetFixFlag(gps->HasValidFix());
    if (speed != m_speedKt) {
        m_speedKt = speed;
        update();
    }
}

void CInstrumentAirspeed::OnResized(int, int height)
{
    // A window too low for a tape keeps the tape it has.
    if (height > 10)
        m_tape = std::make_unique<CInstrumentSpeedTape>(height - 10, 90);
}

void CInstrumentAirspeed::Draw()
{
    CGDImage& back = *Back();
    back.FillAll(kBackground);
    // Without a fix the receiver's zero is no speed: the tape reads dashes.
    const CGDImage* tape = GetFixFlag() ? m_tape->DrawTape(m_speedKt) : m_tape->DrawNoValue();
    back.PasteImage(*tape, back.GetWidth() / 2 - tape->GetWidth() / 2, 5, 0, 0);
}
