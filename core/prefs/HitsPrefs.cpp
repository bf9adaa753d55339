#include "HitsPrefs.h"

namespace {

constexpr const char* kLatKey = "CurrentPosLat";
constexpr const char* kLngKey = "CurrentPosLng";
constexpr const char* kAngleKey = "Angle";
constexpr const char* kElevKey = "Elev";
constexpr const char* kTiltKey = "Tilt";

} // namespace

CHitsPrefs::CHitsPrefs()
{
    SetDefaults();
}

// The integers, in file order; the position and angles follow them.
std::span<const SPrefsField<CHitsPrefs>> CHitsPrefs::Fields()
{
    using C = CHitsPrefs;
    static const SPrefsField<C> fields[] = {
        {"Level", &C::m_nLevel, 3},
        {"MapType", &C::m_nMapType, 0},
        {"ThumbNail", &C::m_nThumbNail, 1},
        {"ShowInstruments", &C::m_nShowInstruments, 1},
        {"ShowAirspace", &C::m_nShowAirspace, 1},
        {"ShowObstructions", &C::m_nShowObstructions, 1},
        {"ShowBoxes", &C::m_nShowBoxes, 1},
        {"Manual", &C::m_nManual, 0},
    };
    return fields;
}

void CHitsPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
    m_currentPos.SetLatLon(40.0, -110.0);
    m_dAngle = 0;
    m_dElev = 0;
    m_dTilt = 0;
}

void CHitsPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (!reader || !element)
        return;
    ReadPrefsFields(*this, Fields(), reader, element);
    m_currentPos.SetLatitude(reader->GetChildDouble(kLatKey, element, m_currentPos.GetLatitude()));
    m_currentPos.SetLongitude(reader->GetChildDouble(kLngKey, element, m_currentPos.GetLongitude()));
    m_dAngle = reader->GetChildDouble(kAngleKey, element, m_dAngle);
    m_dElev = reader->GetChildDouble(kElevKey, element, m_dElev);
    m_dTilt = reader->GetChildDouble(kTiltKey, element, m_dTilt);
}

void CHitsPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    WritePrefsFields(*this, Fields(), writer, element);
    writer->AddChildDouble(element, kLatKey, m_currentPos.GetLatitude());
    writer->AddChildDouble(element, kLngKey, m_currentPos.GetLongitude());
    writer->AddChildDouble(element, kAngleKey, m_dAngle);
    writer->AddChildDouble(element, kElevKey, m_dElev);
    writer->AddChildDouble(element, kTiltKey, m_dTilt);
}

void CHitsPrefs::SetAngle(double degrees)
{
    m_dAngle = degrees;
    if (m_dAngle < 0)
        m_dAngle += 360;
    if (m_dAngle > 360)
        m_dAngle -= 360;
}
