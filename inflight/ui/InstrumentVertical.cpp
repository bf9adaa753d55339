/*
 * Averages the climb from GPS fixes and writes it as shadowed text near the bottom of a plain
 * background, repainting when AddFix reports true or the altitude flag flips.
 */
#include "InstrumentVertical.h"

#include "InstrumentReadouts.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"

void CInstrumentVertical::OnAppNotify(int code, void*)
{
    CMovingMapCtrl* gps = Gps();
    if (code != NOTIFY_GPS_POSITION || !GetBackImage() || !gps)
        return;
    const bool hasAltitude = gps->HasAltitude();
    SetFixFlag(hasAltitude);
    if (m_climb.AddFix(gps->GetTime(), gps->GetAltitude().GetValue(CElevation::Feet), hasAltitude))
        update();
}

void CInstrumentVertical::Draw()
{
    CGDImage& back = *Back();
    back.DrawRectangle({0, 0, back.GetWidth(), back.GetHeight()}, kBackground, true);
    // At height 240, with text unit 20 and margin 8, the text is centred at y = 222.
    DrawShadowText(back.GetWidth() / 2, back.GetHeight() - TextUnit() / 2 - Margin(),
                   VerticalSpeedText(m_climb.GetRate()), TextUnit(), 1);
}
