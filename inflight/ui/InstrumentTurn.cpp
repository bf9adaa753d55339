/*
 * Feeds GPS time and true course into a turn-rate average and draws the result as a white needle
 * over a dial. The dial is scaled in OnResized to the window's shorter side; without its icon the
 * needle is still drawn at that size. A fix without altitude gives a red cross instead of the
 * needle.
 */
#include "InstrumentTurn.h"

#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNeedleClear = 0xFAFAFF;

}  // namespace

void CInstrumentTurn::OnAppNotify(int code, void*)
{
    CMovingMapCtrl* gps = Gps();
    if (code != NOTIFY_GPS_POSITION || !GetBackImage() || !gps)
        return;
    SetFixFlag(gps->HasAltitude());
    // The comparison is with the rate last drawn, not the last computed, so a slow drift still
    // adds up to a repaint: from a drawn 1.0, 1.2 waits and 1.3 repaints.
    if (m_turn.AddFix(gps->GetTime(), gps->GetCourse().GetValue(CCourse::TrueCourse)) &&
        std::fabs(m_turn.GetRate() - m_drawnRate) > kRepaintStep)
        update();
}

void CInstrumentTurn::OnResized(int width, int height)
{
    const int side = std::min(width, height);
    m_dial.reset();
    if (const CGDImage* picture = FindIconImage("turncoord.png")) {
        m_dial = std::make_unique<CGDImage>();
        m_dial->CopyFrom(*picture);
        m_dial->ResizeSmooth({side, side});
    }
}

void CInstrumentTurn::Draw()
{
    CGDImage& back = *Back();
    back.FillAll(kBackground);
    const int side = std::min(back.GetWidth(), back.GetHeight());
    const int dialWidth = m_dial ? m_dial->GetWidth() : side;
    const int dialHeight = m_dial ? m_dial->GetHeight() : side;
    const int x0 = back.GetWidth() / 2 - dialWidth / 2;
    if (m_dial)
        back.PasteImage(*m_dial, x0, 0, 0, 0);
    if (GetFixFlag() != 1) {
        DrawFailureCross(back);
        return;
    }
    m_drawnRate = m_turn.GetRate();
    CGDImage needle(dialWidth, static_cast<int>(1.5 * dialHeight));
    needle.FillAll(kNeedleClear);
    needle.SetTransparentColor(kNeedleClear);
    needle.SetThickness(15);
    needle.DrawLine(dialWidth / 2, static_cast<int>(0.65 * dialHeight), dialWidth / 2, 0, 0xFFFFFF);
    // The angle is in hundredths of a degree: a rate of 3 gives 300.
    needle.RotateByAngle(static_cast<int>(m_drawnRate * 100), true, kNeedleClear);
    back.PasteImage(needle, x0, static_cast<int>(0.25 * dialHeight), 0, 0);
}
