#pragma once
// The arithmetic of the map windows that needs neither a window nor OpenGL:
// the world scroll box, scroll steps, keeping the aircraft in view, the
// marker's pulse, the quarters of an image render, fitting a box to a zoom
// level, grabbing route points, the band around a leg segment and the ruler
// text. The windows call these with their own state.

#include "ChartPoint.h"
#include "ChartRect.h"
#include "PixelTypes.h"

#include <array>
#include <string>

class CCoordSystem;

// The geographic box every map's scroll bars span: north of the equator, the
// whole way round the world and a twelfth of a turn more at either end, from
// 60 degrees W west round past the date line (longitudes west of -180) to the
// prime meridian. A place is centred at its turn within 30 degrees W .. 30
// degrees W the way round, so that every place can be scrolled to and a
// window on it sees a twelfth of a turn past it on either side.
CChartRect WorldScrollBox();
// That box in pixels of the system's zoom level.
RECT WorldScrollBoxPixels(const CCoordSystem& system);
// The point with its longitude moved by whole turns into the scroll box's
// span of longitudes, as the scroll bars take it.
CChartPoint WithinScrollBoxTurn(const CChartPoint& point);

// Scroll-bar request codes, as the window system numbers them.
enum EScrollCode {
    kScrollLineUp = 0,
    kScrollLineDown = 1,
    kScrollPageUp = 2,
    kScrollPageDown = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
    kScrollTop = 6,
    kScrollBottom = 7,
    kScrollEnd = 8,
};
constexpr int kScrollLineStep = 25;
constexpr int kScrollPageStep = 500;
// The position a scroll request asks for; trackPosition is the thumb's, which
// a drag or an edge request has already moved.
int ScrolledPosition(int code, int position, int trackPosition);
// Whether a scroll request ends a drag (thumb released, scrolling ended).
bool ScrollCodeEndsDrag(int code);

// Keep-in-view tracking: the aircraft's window point against the client
// rectangle. When it lies closer to an edge than a sixteenth of the client
// (strictly), the aircraft's image pixel is moved by a third of the client
// away from that edge and true is returned. One axis a fix: left, then
// right, then top, then bottom.
bool KeepInView(POINT windowPoint, const RECT& client, POINT& pixel);

// The blinking marker's pulse values.
constexpr int kBlinkFirstPhase = 60;
int NextBlinkPhase(int phase);
// Whether a marker started at startSeconds is over at nowSeconds.
bool BlinkExpired(long long startSeconds, long long nowSeconds);

// An image render of width x height draws four quarters at these offsets.
std::array<POINT, 4> QuarterOffsets(SIZE size);

// The highest level (from 2 up to highestLevel, stopping at the first that
// does not fit) at which the box fits inside the client, else 1.
int FitLevelForBox(const CChartRect& box, SIZE client, int highestLevel);
// The zoom box: the first level from the highest down to currentLevel + 1
// at which a span of latitude and longitude is smaller than the client;
// currentLevel when none is.
int ZoomBoxLevel(double latitudeSpan, double longitudeSpan, SIZE client, int currentLevel, int highestLevel);

// A route point grabs the mouse within this many pixels on either axis.
constexpr int kGrabReachPx = 7;
// d: the point's pixel minus the mouse's.
bool IsWithinGrab(POINT d);

// The polygon three pixels to either side of a segment.
std::array<POINT, 4> SegmentBand(POINT from, POINT to);
// Whether a pixel of the 10 x 10 square around the point lies in the band.
bool SquareTouchesBand(POINT centre, const std::array<POINT, 4>& band);

// Legs are tried in great-circle steps of this length.
constexpr double kLegStepNm = 150.0;

// The ruler's tip for a true course and a distance, bearing against the
// variation: "T" bearings without a variation, magnetic ones with it. The
// degree sign is the code page's byte 0xB0.
std::string RulerText(double trueCourseDeg, int variationDeg, double distanceNm);
