#pragma once
// The settings of one 3-D terrain view of the in-flight pages: its level and
// map type, which overlays it shows, and whether the user steers the view by
// hand, with the manual view's position and angles. Not part of the
// preferences file: each in-flight 3-D block keeps one in the page layout
// file, inside the block's "Preferences" element.

#include "ChartPoint.h"
#include "CoreObject.h"
#include "PrefsField.h"

#include <span>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CHitsPrefs : public CCoreObject {
public:
    CHitsPrefs();

    void SetDefaults();
    // A null element keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    // Reals are written with six decimals.
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CHitsPrefs& other) { *this = other; }

    int GetLevel() const { return m_nLevel; }
    void SetLevel(int level) { m_nLevel = level; }
    // The map draped over the terrain.
    int GetMapType() const { return m_nMapType; }
    void SetMapType(int type) { m_nMapType = type; }
    // The small overview map.
    int GetThumbNail() const { return m_nThumbNail; }
    void SetThumbNail(int on) { m_nThumbNail = on; }
    int GetShowInstruments() const { return m_nShowInstruments; }
    void SetShowInstruments(int on) { m_nShowInstruments = on; }
    int GetShowAirspace() const { return m_nShowAirspace; }
    void SetShowAirspace(int on) { m_nShowAirspace = on; }
    int GetShowObstructions() const { return m_nShowObstructions; }
    void SetShowObstructions(int on) { m_nShowObstructions = on; }
    // The flight-path boxes.
    int GetShowBoxes() const { return m_nShowBoxes; }
    void SetShowBoxes(int on) { m_nShowBoxes = on; }
    // 1 while the user steers the view instead of following the aircraft.
    int GetManual() const { return m_nManual; }
    void SetManual(int on) { m_nManual = on; }

    // Position, direction (degrees), elevation and tilt of the manual view.
    CChartPoint GetCurrentPos() const { return m_currentPos; }
    void SetCurrentPos(const CChartPoint& position) { m_currentPos = position; }
    double GetAngle() const { return m_dAngle; }
    // Brings a turn just past north back into 0 .. 360 (one correction each
    // way, no more).
    void SetAngle(double degrees);
    double GetElev() const { return m_dElev; }
    void SetElev(double elevation) { m_dElev = elevation; }
    double GetTilt() const { return m_dTilt; }
    void SetTilt(double tilt) { m_dTilt = tilt; }

private:
    static std::span<const SPrefsField<CHitsPrefs>> Fields();

    int m_nLevel = 0;
    int m_nMapType = 0;
    int m_nThumbNail = 0;
    int m_nShowInstruments = 0;
    int m_nShowAirspace = 0;
    int m_nShowObstructions = 0;
    int m_nShowBoxes = 0;
    int m_nManual = 0;
    CChartPoint m_currentPos;
    double m_dAngle = 0;
    double m_dElev = 0;
    double m_dTilt = 0;
};
