// The 3-D view's instrument tapes over the frame, made again when the view's
// size changes their length.

#include "GDImage.h"
#include "InstrumentAltitudeTape.h"
#include "InstrumentCompassTape.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentTapeOfLength.h"
#include "TerrainManager.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kTapeAlpha = 192;
constexpr int kEdgeGap = 5;
constexpr int kBottomGap = 10;
// A side tape shorter than this shows too few marks to read.
constexpr int kShortestSideTape = 100;

} // namespace

void CTerrainManager::DrawInstruments()
{
    const SFix fix = ReadFix();
    const int across = m_viewWidth / 3 * 2;
    const int tall = m_viewHeight / 3 * 2;
    // A tape without its value (no fix, no altitude) reads dashes.
    auto& compassTape = TapeOfLength(m_pCompassTape, across, kCompassThickness);
    CGDImage* compass =
        fix.known ? compassTape.DrawTape(static_cast<int>(fix.magneticCourse)) : compassTape.DrawNoValue();
    // The speed tape stands at the left middle, under the inset map: where
    // the view is too low for both it keeps to the room between the course
    // tape and the inset, top-aligned under the inset. A view too low for a
    // readable tape there keeps the tape whole.
    int speedLength = tall;
    int speedBottom = m_viewHeight / 2 - tall / 2;
    const int roomTop = InsetLowerEdge() - kEdgeGap;
    const int roomBottom = kBottomGap + kCompassThickness + kEdgeGap;
    if (speedBottom + speedLength > roomTop && roomTop - roomBottom >= kShortestSideTape) {
        speedLength = std::min(tall, roomTop - roomBottom);
        speedBottom = roomTop - speedLength;
    }
    auto& speedTape = TapeOfLength(m_pSpeedTape, speedLength, kSideTapeThickness);
    CGDImage* speed = fix.known ? speedTape.DrawTape(fix.knots) : speedTape.DrawNoValue();
    auto& altitudeTape = TapeOfLength(m_pAltitudeTape, tall, kSideTapeThickness);
    CGDImage* altitude =
        fix.altitudeKnown ? altitudeTape.DrawTape(static_cast<int>(fix.altitudeFeet)) : altitudeTape.DrawNoValue();
    if (compass)
        DrawOverlayImage(*compass, {m_viewWidth / 2 - compass->GetWidth() / 2, kBottomGap}, kTapeAlpha);
    if (speed)
        DrawOverlayImage(*speed, {kEdgeGap, speedBottom}, kTapeAlpha);
    if (altitude)
        DrawOverlayImage(*altitude,
                         {m_viewWidth - kEdgeGap - altitude->GetWidth(), m_viewHeight / 2 - altitude->GetHeight() / 2},
                         kTapeAlpha);
}
