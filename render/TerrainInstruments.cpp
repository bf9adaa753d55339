// The 3-D view's instrument tapes over the frame, made again when the view's
// size changes their length.

#include "GDImage.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentCompassTape.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTapeOfLength.h"
#include "TerrainManager.h"

#include <memory>

namespace {

constexpr int kTapeAlpha = 192;
constexpr int kEdgeGap = 5;
constexpr int kBottomGap = 10;

} // namespace

void CTerrainManager::DrawInstruments()
{
    const SFix fix = ReadFix();
    const int across = m_viewWidth / 3 * 2;
    const int tall = m_viewHeight / 3 * 2;
    CGDImage* compass = TapeOfLength(m_pCompassTape, across, kCompassThickness)
                            .DrawTape(static_cast<int>(fix.magneticCourse));
    CGDImage* speed = TapeOfLength(m_pSpeedTape, tall, kSideTapeThickness).DrawTape(fix.knots);
    CGDImage* altitude =
        TapeOfLength(m_pAltitudeTape, tall, kSideTapeThickness).DrawTape(static_cast<int>(fix.altitudeFeet));
    if (compass)
        DrawOverlayImage(*compass, {m_viewWidth / 2 - compass->GetWidth() / 2, kBottomGap}, kTapeAlpha);
    if (speed)
        DrawOverlayImage(*speed, {kEdgeGap, m_viewHeight / 2 - speed->GetHeight() / 2}, kTapeAlpha);
    if (altitude)
        DrawOverlayImage(*altitude,
                         {m_viewWidth - kEdgeGap - altitude->GetWidth(), m_viewHeight / 2 - altitude->GetHeight() / 2},
                         kTapeAlpha);
}
