#pragma once
// The instrument overlay a moving map shows while a GPS receiver is active:
// corner boxes (altitude, speed and course, next point, next stop) or the
// speed, altitude, vertical-speed and compass tapes, a compass arc around
// the aircraft on a track-up map, and a distance scale bar at the bottom.
// The compositor draws it after the map, in window pixels, so it does not
// turn with the map. Pictures whose input has not changed are kept between
// frames: the tapes while their length stays, the speed box while speed and
// course stay, the scale bar while its label stays, the arc labels always.

#include "BaseLayer.h"
#include "PixelTypes.h"

#include <array>
#include <memory>
#include <string>

class CEntireRouteList;
class CFinalDraw;
class CGDImage;
class CInstrumentAltitudeTape;
class CInstrumentCompassTape;
class CInstrumentSpeedTape;
class CInstrumentVerticalTape;
class CMovingMapCtrl;
class CMovingMapPrefs;

class CBuildImageNextInfo : public CBaseLayer {
public:
    CBuildImageNextInfo();
    ~CBuildImageNextInfo() override;

    // The overlay is drawn over the frame, not into the build's picture.
    void Draw(CGDImage*, int) override {}

    // One frame's overlay, with the compositor's context current and its
    // model-view matrix upright. origin: the builder's picture pixel at the
    // window's top-left; mapAngleDeg: the map's turn, counter-clockwise on
    // the screen; trip: the trip of the frame, or null.
    void DrawInstruments(CFinalDraw& gl, CBuildImageBase& builder, POINT origin, double mapAngleDeg,
                         const CEntireRouteList* trip);
    // The window's top-left corner left free by the instrument tapes (below
    // the compass tape, right of the speed tape), where the map's notices
    // stay readable; 0, 0 when there are none.
    static POINT NoticeCorner();

private:
    struct SOverlay;

    void DrawAltitudeBox(const SOverlay& overlay);
    void DrawSpeedBox(const SOverlay& overlay);
    // nextStop: the next-stop box in the bottom-right corner, else the
    // next-point box in the bottom-left one.
    void DrawLegBox(const SOverlay& overlay, bool nextStop);
    void DrawHoldTag(const SOverlay& overlay, int boxRight);
    void DrawTapes(const SOverlay& overlay);
    void DrawCompassArc(const SOverlay& overlay);
    void DrawScaleBar(const SOverlay& overlay);
    // The picture's used rectangle over the window at the box's top-left,
    // at the overlay's alpha; a red cross over the box when the data is bad.
    void ShowBox(const SOverlay& overlay, const CGDImage& picture, const RECT& box, bool valid);
    int TextWidth(const std::string& text, int points, bool bold = false);

    std::unique_ptr<CInstrumentSpeedTape> m_pSpeedTape;
    std::unique_ptr<CInstrumentAltitudeTape> m_pAltitudeTape;
    std::unique_ptr<CInstrumentVerticalTape> m_pVerticalTape;
    std::unique_ptr<CInstrumentCompassTape> m_pCompassTape;
    std::unique_ptr<CGDImage> m_pScaleImage;
    std::string m_strScaleText;
    std::array<std::unique_ptr<CGDImage>, 36> m_arcLabels;
    std::unique_ptr<CGDImage> m_pMeasure;
    std::unique_ptr<CGDImage> m_pAltitudeBox;
    std::unique_ptr<CGDImage> m_pSpeedBox;
    double m_lastSpeed = -1;
    double m_lastCourse = -1;
    int m_speedBoxWidth = 0;
    std::unique_ptr<CGDImage> m_pNextPointBox;
    std::unique_ptr<CGDImage> m_pNextStopBox;
};
