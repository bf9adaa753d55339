/*
 * Takes altitude and time from the receiver on a position notice, derives the climb rate from them
 * and draws both as tapes side by side. The fix flag here means that an altitude is known, not
 * merely a position. OnResized builds the tapes, so Draw leaves bare background until the window
 * has been higher than 10.
 */
#include "InstrumentAltimeter.h"

#include "MovingMapCtrl.h"
#include "NotifyCodes.h"

CInstrumentAltimeter::CInstrumentAltimeter(QWidget* parent) : CInstrument(parent) {}

void CInstrumentAltimeter::OnAppNotify(int code, void*)
{
    CMovingMapCtrl* gps = Gps();
    if (code != NOTIFY_GPS_POSITION || !GetBackImage() || !gps)
        return;
    const double altitude = gps->GetAltitude().GetValue(CElevation::Feet);
    const bool hasAltitude = gps->HasAltitude();
    SetFixFlag(hasAltitude);
    if (m_climb.AddFix(gps->GetTime(), altitude, hasAltitude))
        update();
    if (altitude != m_altitudeFt) {
        m_altitudeFt = altitude;
        update();
    }
}

void CInstrumentAltimeter::OnResized(int, int height)
{
    if (height <= 10)
        return;
    // At height 300 the tapes are asked for at 290 and 270; with the paste offsets 5 and 15 in
    // Draw that leaves equal gaps above and below.
    m_altitudeTape = std::make_unique<CInstrumentAltitudeTape>(height - 10, 90);
    m_verticalTape = std::make_unique<CInstrumentVerticalTape>(height - 30, 90);
}

void CInstrumentAltimeter::Draw()
{
    CGDImage& back = *Back();
    back.FillAll(kBackground);
    if (!m_altitudeTape)
        return;
    // Without an altitude (no fix, or a two-dimensional one) the receiver's
    // zero is no altitude and no climb: both tapes read dashes.
    const bool known = GetFixFlag() != 0;
    const CGDImage* altitude =
        known ? m_altitudeTape->DrawTape(static_cast<int>(m_altitudeFt)) : m_altitudeTape->DrawNoValue();
    back.PasteImage(*altitude, back.GetWidth() / 2 - altitude->GetWidth(), 5, 0, 0);
    const CGDImage* vertical = known ? m_verticalTape->DrawTape(m_climb.GetRate()) : m_verticalTape->DrawNoValue();
    back.PasteImage(*vertical, back.GetWidth() / 2, 15, 0, 0);
}
