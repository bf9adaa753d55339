#include "MovingMapPrefs.h"

#include <algorithm>

namespace {
constexpr const char* kIconKey = "MovingMapIcon";
}

CMovingMapPrefs::CMovingMapPrefs()
{
    SetDefaults();
}

std::span<const SPrefsField<CMovingMapPrefs>> CMovingMapPrefs::Fields()
{
    using C = CMovingMapPrefs;
    static const SPrefsField<C> fields[] = {
        {kIconKey, &C::m_strMovingMapIcon, "cessnaicon"},
        {"MovingMapPosition", &C::m_nMovingMapPosition, 1},
        {"MovingMapCourse", &C::m_nMovingMapCourse, 1},
        {"MovingMapTrack", &C::m_nMovingMapTrack, 1},
        {"MovingMapTrans", &C::m_nMovingMapTrans, 66},
        {"MovingMapShowNextBearingLine", &C::m_nMovingMapShowNextBearingLine, 1},
        {"MovingMapShowNextBearingText", &C::m_nMovingMapShowNextBearingText, 1},
        {"MovingMapCourseUp", &C::m_nMovingMapCourseUp, 0},
        {"MovingMapInstrumentType", &C::m_nMovingMapInstrumentType, 2},
        {"MovingMapInstrumentTrans", &C::m_nMovingMapInstrumentTrans, 66},
        {"MovingMapInstrumentShowNextDest", &C::m_nMovingMapInstrumentShowNextDest, 0},
        {"MovingMapShowMapScale", &C::m_nMovingMapShowMapScale, 0},
        {"MovingMapShowCompassArc", &C::m_nMovingMapShowCompassArc, 1},
        {"MovingMapAircraftScreenPos", &C::m_nMovingMapAircraftScreenPos, 100},
        {"MovingMapShowProjectedCourse", &C::m_nMovingMapShowProjectedCourse, 1},
        {"MovingMapProjectedCourseDist", &C::m_nMovingMapProjectedCourseDist, 10},
    };
    return fields;
}

void CMovingMapPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CMovingMapPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (!reader || !element)
        return;
    // "No icon" is saved as an empty element; an empty text would otherwise
    // count as missing and bring the default icon back at the next start.
    const bool iconSaved = reader->FindChildNode(kIconKey, element) != nullptr;
    ReadPrefsFields(*this, Fields(), reader, element);
    if (iconSaved)
        m_strMovingMapIcon = reader->GetChildString(kIconKey, element, "");
    m_nMovingMapTrans = std::clamp(m_nMovingMapTrans, kLeastTrans, kMostTrans);
    m_nMovingMapInstrumentTrans = std::clamp(m_nMovingMapInstrumentTrans, kLeastTrans, kMostTrans);
    m_nMovingMapAircraftScreenPos = std::clamp(m_nMovingMapAircraftScreenPos, kLowestScreenPos, kHighestScreenPos);
}

void CMovingMapPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
