#pragma once
// How moving-map mode looks: the own-ship icon and its transparency, the
// instrument overlay, the lines and labels around the aircraft, the scale,
// the compass arc and where the aircraft sits on the screen. Saved as the
// "MovingMap" element of the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>
#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CMovingMapPrefs : public CCoreObject {
public:
    // The ranges the preferences page accepts, and reading holds a
    // hand-edited file to.
    static constexpr int kLeastTrans = 25;
    static constexpr int kMostTrans = 100;
    static constexpr int kLowestScreenPos = 0;
    static constexpr int kHighestScreenPos = 100;

    CMovingMapPrefs();

    void SetDefaults();
    // A null element (no "MovingMap" in the file) keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CMovingMapPrefs& other) { *this = other; }

    // An icon name of the icon package; empty for no icon.
    std::string GetIcon() const { return m_strMovingMapIcon; }
    void SetIcon(const std::string& name) { m_strMovingMapIcon = name; }

    int GetPosition() const { return m_nMovingMapPosition; }
    void SetPosition(int on) { m_nMovingMapPosition = on; }
    int GetCourse() const { return m_nMovingMapCourse; }
    void SetCourse(int on) { m_nMovingMapCourse = on; }
    int GetTrack() const { return m_nMovingMapTrack; }
    void SetTrack(int on) { m_nMovingMapTrack = on; }
    // Icon transparency level, 25 to 100 as the page offers it.
    int GetTrans() const { return m_nMovingMapTrans; }
    void SetTrans(int level) { m_nMovingMapTrans = level; }
    int GetShowNextBearingLine() const { return m_nMovingMapShowNextBearingLine; }
    void SetShowNextBearingLine(int on) { m_nMovingMapShowNextBearingLine = on; }
    int GetShowNextBearingText() const { return m_nMovingMapShowNextBearingText; }
    void SetShowNextBearingText(int on) { m_nMovingMapShowNextBearingText = on; }
    int GetCourseUp() const { return m_nMovingMapCourseUp; }
    void SetCourseUp(int on) { m_nMovingMapCourseUp = on; }
    // 0 none, 1 four corners, 2 instrument tapes.
    int GetInstrumentType() const { return m_nMovingMapInstrumentType; }
    void SetInstrumentType(int type) { m_nMovingMapInstrumentType = type; }
    int GetInstrumentTrans() const { return m_nMovingMapInstrumentTrans; }
    void SetInstrumentTrans(int level) { m_nMovingMapInstrumentTrans = level; }
    int GetInstrumentShowNextDest() const { return m_nMovingMapInstrumentShowNextDest; }
    void SetInstrumentShowNextDest(int on) { m_nMovingMapInstrumentShowNextDest = on; }
    int GetShowMapScale() const { return m_nMovingMapShowMapScale; }
    void SetShowMapScale(int on) { m_nMovingMapShowMapScale = on; }
    int GetShowCompassArc() const { return m_nMovingMapShowCompassArc; }
    void SetShowCompassArc(int on) { m_nMovingMapShowCompassArc = on; }
    // 0 puts the aircraft at the bottom of the screen, 100 in the centre.
    int GetAircraftScreenPos() const { return m_nMovingMapAircraftScreenPos; }
    void SetAircraftScreenPos(int pos) { m_nMovingMapAircraftScreenPos = pos; }
    int GetShowProjectedCourse() const { return m_nMovingMapShowProjectedCourse; }
    void SetShowProjectedCourse(int on) { m_nMovingMapShowProjectedCourse = on; }
    int GetProjectedCourseDist() const { return m_nMovingMapProjectedCourseDist; }
    void SetProjectedCourseDist(int distanceNm) { m_nMovingMapProjectedCourseDist = distanceNm; }

private:
    static std::span<const SPrefsField<CMovingMapPrefs>> Fields();

    std::string m_strMovingMapIcon;
    int m_nMovingMapPosition = 0;
    int m_nMovingMapCourse = 0;
    int m_nMovingMapTrack = 0;
    int m_nMovingMapTrans = 0;
    int m_nMovingMapShowNextBearingLine = 0;
    int m_nMovingMapShowNextBearingText = 0;
    int m_nMovingMapCourseUp = 0;
    int m_nMovingMapInstrumentType = 0;
    int m_nMovingMapInstrumentTrans = 0;
    int m_nMovingMapInstrumentShowNextDest = 0;
    int m_nMovingMapShowMapScale = 0;
    int m_nMovingMapShowCompassArc = 0;
    int m_nMovingMapAircraftScreenPos = 0;
    int m_nMovingMapShowProjectedCourse = 0;
    int m_nMovingMapProjectedCourseDist = 0;
};
