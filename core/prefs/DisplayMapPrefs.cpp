#include "DisplayMapPrefs.h"

#include "AllPrefs.h"
#include "ObArray.h"
#include "RegistryProfile.h"
#include "RotatedCoordSystem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

const char* const kSettingsSection = "Settings";

// Five decimals, whatever the user's locale.
std::string FormatCoordinate(double degrees)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, degrees, std::chars_format::fixed, 5);
    return std::string(text, result.ptr);
}

// The leading number of the text, whatever the user's locale; 0 when there is
// none or it is not finite ("nan" and "inf" read as numbers otherwise).
double ParseCoordinate(const std::string& text)
{
    size_t start = text.find_first_not_of(" \t");
    if (start != std::string::npos && text[start] == '+')
        ++start;
    double degrees = 0;
    if (start == std::string::npos ||
        std::from_chars(text.data() + start, text.data() + text.size(), degrees).ec != std::errc() ||
        !std::isfinite(degrees))
        return 0;
    return degrees;
}

} // namespace

CDisplayMapPrefs::CDisplayMapPrefs(CRegistryProfile* profile) : m_profile(profile)
{
    std::string lat = "45";
    std::string lng = "-110";
    if (m_profile) {
        lat = m_profile->GetProfileString(kSettingsSection, "Lat", lat);
        lng = m_profile->GetProfileString(kSettingsSection, "Lng", lng);
    }
    m_center.SetLatLon(ParseCoordinate(lat), ParseCoordinate(lng));
}

CDisplayMapPrefs::~CDisplayMapPrefs()
{
    if (m_profile) {
        m_profile->WriteProfileString(kSettingsSection, "Lat", FormatCoordinate(m_center.GetLatitude()));
        m_profile->WriteProfileString(kSettingsSection, "Lng", FormatCoordinate(m_center.GetLongitude()));
    }
    m_mapPrefsList.DeleteAll();
}

bool CDisplayMapPrefs::IsKnownBackground(int code)
{
    return (code >= 0 && code <= 3) || code == 5 || (code >= 8 && code <= 13);
}

void CDisplayMapPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* element)
{
    if (!parser || !element)
        return;
    m_zoomLevel = parser->GetChildInt("ZoomLevel", element, m_zoomLevel);
    if (m_zoomLevel > GetZoomLevelCount())
        m_zoomLevel = GetZoomLevelCount();
    m_center.SetLatLon(parser->GetChildDouble("MapCenterLat", element, m_center.GetLatitude()),
                       parser->GetChildDouble("MapCenterLng", element, m_center.GetLongitude()));
    // A code no map knows would draw nothing, not even the navigation data
    // (the vector layer is only added under the shaded backgrounds): keep
    // the one the settings had.
    if (const int background = parser->GetChildInt("Background", element, m_background); IsKnownBackground(background))
        m_background = background;
    m_vectorOnBackground = parser->GetChildInt("VectorOnBackground", element, m_vectorOnBackground);
    m_routeLineTrans = parser->GetChildInt("RouteLineTrans", element, m_routeLineTrans);
    m_mapPrefsList.ReadXml(parser, element);
    m_xmMapPrefs.ReadXml(parser, element);
    m_duatsMapPrefs.ReadXml(parser, element);
}

void CDisplayMapPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    writer->AddChildInt(element, "ZoomLevel", m_zoomLevel);
    writer->AddChildDouble(element, "MapCenterLat", m_center.GetLatitude());
    writer->AddChildDouble(element, "MapCenterLng", m_center.GetLongitude());
    writer->AddChildInt(element, "Background", m_background);
    writer->AddChildInt(element, "VectorOnBackground", m_vectorOnBackground);
    writer->AddChildInt(element, "RouteLineTrans", m_routeLineTrans);
    m_mapPrefsList.WriteXml(writer, element);
    m_xmMapPrefs.WriteXml(writer, element);
    m_duatsMapPrefs.WriteXml(writer, element);
}

void CDisplayMapPrefs::CopyFrom(const CDisplayMapPrefs& other)
{
    if (&other == this)
        return;
    m_zoomLevel = other.m_zoomLevel;
    m_center = other.m_center;
    m_background = other.m_background;
    m_vectorOnBackground = other.m_vectorOnBackground;
    m_routeLineTrans = other.m_routeLineTrans;
    m_xmOverlay = other.m_xmOverlay;
    m_mapPrefsList.CopyFrom(other.m_mapPrefsList);
    m_xmMapPrefs.CopyFrom(other.m_xmMapPrefs);
    m_duatsMapPrefs.CopyFrom(other.m_duatsMapPrefs);
}

double CDisplayMapPrefs::GetRotationAngle() const
{
    if (theAllPrefs && theAllPrefs->GetOrientation() == 1)
        return theAllPrefs->GetCourse();
    return 0;
}

void CDisplayMapPrefs::SetRouteDrag(int on, const POINT& start, const POINT& end)
{
    m_routeDrag = on;
    m_dragStart = start;
    m_dragEnd = end;
}

void CDisplayMapPrefs::SetRulerDrag(int on, const POINT& start, const POINT& end)
{
    m_rulerDrag = on;
    m_dragStart = start;
    m_dragEnd = end;
}

void CDisplayMapPrefs::SetMapSnapshot(std::shared_ptr<CGDImage> image)
{
    m_mapSnapshot = std::move(image);
}

void CDisplayMapPrefs::SetViewCoordSystem(CRotatedCoordSystem* coordSystem)
{
    m_viewCoordSystem.reset(coordSystem);
}

void CDisplayMapPrefs::SetProcMarkerList(CObArray* list)
{
    m_procMarkerList.reset(list);
}

void CDisplayMapPrefs::SetLocateMarker(int on, int kind, int radius, CChartPoint position)
{
    m_locateMarker = on;
    m_locateMarkerKind = kind;
    m_locateMarkerRadius = radius;
    m_locateMarkerPosition = position;
}
