#pragma once
// Which satellite-weather products one map shows, and the forecast hour shown
// where a product has several. Stored as the element "MapSettings" inside the
// map's display element, keyed by product type.

#include "CoreObject.h"

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CXMMapPrefs : public CCoreObject {
public:
    // Positions the map-layer sheets show. Switches hold 0 or 1; the hour
    // choices 0 current, 1 12 hours, 2 24, 3 36, 4 48 hours.
    enum Position {
        kRadar = 1,
        kStormCell = 2,
        kRadarCoverage = 3,
        kMetar = 4,
        kLightning = 5,
        kWinds = 8,
        kWindsHour = 9,
        kAirmet = 15,
        kSigmet = 16,
        kTfr = 20,
        kSurfaceAnalysis = 22,
        kSurfaceAnalysisHour = 23,
        kTaf = 24,
        kCloudTops = 25,
        kPirep = 26,
        kAirep = 27,
        kCloudTopsHour = 28,
    };
    static constexpr int kPositionCount = 28;

    // Every position 0: nothing shown, current hours.
    CXMMapPrefs() = default;

    // Switches every product off and every hour back to current.
    void ClearAll();

    // Positions 1 to 28; others read 0 and are not stored.
    int GetValue(int position) const;
    void SetValue(int position, int value);

    // "MapSettings" under the display element. The hour choices are not
    // stored: every run starts with the current hour.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* displayElement);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* displayElement) const;

    void CopyFrom(const CXMMapPrefs& other);

    // The winds-aloft level the map shows, in feet (0: the surface); chosen
    // while the program runs, not stored.
    int GetWindLevelFt() const { return m_windLevelFt; }
    void SetWindLevelFt(int feet) { m_windLevelFt = feet; }
    // The lowest cloud top the map shows, in feet (0: every cloud); not
    // stored either.
    int GetCloudTopsFt() const { return m_cloudTopsFt; }
    void SetCloudTopsFt(int feet) { m_cloudTopsFt = feet; }

private:
    int m_values[kPositionCount] = {};
    int m_windLevelFt = 0;
    int m_cloudTopsFt = 0;
};
