#include "MapPrefs.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kTableLevels = 8;
// Levels beyond the table (up to this one) draw like the closest level.
constexpr int kHighestDefaultLevel = 12;

enum class Group { Nav, Airspace };

// One stored value: its key, where it lives and its default by level 1 to 8.
struct LayerKey {
    const char* key;
    int SMapLevelLayers::*field;
    Group group;
    std::array<int, kTableLevels> byLevel;
};

constexpr std::array<int, kTableLevels> kOff{0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<int, kTableLevels> kOn{1, 1, 1, 1, 1, 1, 1, 1};

// In the order the file holds them.
const LayerKey kKeys[] = {
    {"Terrain", &SMapLevelLayers::terrain, Group::Nav, kOff},
    {"LatLngLines", &SMapLevelLayers::latLngLines, Group::Nav, kOn},
    {"Airports", &SMapLevelLayers::airports, Group::Nav, kOn},
    {"RunwayLength", &SMapLevelLayers::runwayLength, Group::Nav, {13000, 10000, 8000, 6000, 5000, 3000, 2000, 1000}},
    {"AptLabel", &SMapLevelLayers::aptLabel, Group::Nav, kOn},
    {"AptType", &SMapLevelLayers::aptType, Group::Nav, kOff},
    {"OnlyPublicApt", &SMapLevelLayers::onlyPublicApt, Group::Nav, kOff},
    {"VORs", &SMapLevelLayers::vors, Group::Nav, {0, 0, 0, 1, 1, 1, 1, 1}},
    {"VORLabel", &SMapLevelLayers::vorLabel, Group::Nav, {0, 0, 0, 1, 1, 1, 1, 1}},
    {"VORType", &SMapLevelLayers::vorType, Group::Nav, kOff},
    {"NDBs", &SMapLevelLayers::ndbs, Group::Nav, {0, 0, 0, 1, 1, 1, 1, 1}},
    {"NDBLabel", &SMapLevelLayers::ndbLabel, Group::Nav, {0, 0, 0, 0, 0, 0, 1, 1}},
    {"WPTS", &SMapLevelLayers::wpts, Group::Nav, {0, 0, 0, 0, 0, 1, 1, 1}},
    {"WPTLabel", &SMapLevelLayers::wptLabel, Group::Nav, {0, 0, 0, 0, 0, 0, 0, 1}},
    {"Obstructions", &SMapLevelLayers::obstructions, Group::Nav, {0, 0, 0, 0, 0, 0, 1, 1}},
    {"ObsLabel", &SMapLevelLayers::obsLabel, Group::Nav, kOff},
    {"ObsHeight", &SMapLevelLayers::obsHeight, Group::Nav, kOff},
    {"Airways", &SMapLevelLayers::airways, Group::Nav, {0, 0, 0, 1, 1, 1, 1, 1}},
    {"AirwaysLabel", &SMapLevelLayers::airwaysLabel, Group::Nav, {0, 0, 0, 0, 0, 1, 1, 1}},
    {"AirwaysType", &SMapLevelLayers::airwaysType, Group::Nav, {0, 1, 1, 1, 1, 2, 2, 2}},
    {"TFRs", &SMapLevelLayers::tfrs, Group::Nav, kOn},
    {"TFRLabels", &SMapLevelLayers::tfrLabels, Group::Nav, kOn},
    {"Airspace", &SMapLevelLayers::airspace, Group::Airspace, {127, 127, 127, 127, 127, 127, 127, 127}},
    {"TerminalSpace", &SMapLevelLayers::terminalSpace, Group::Airspace, {0, 0, 1, 3, 7, 15, 15, 15}},
};

void ApplyDefaults(SMapLevelLayers& layers, int level, Group group)
{
    if (level < 1 || level > kHighestDefaultLevel)
        return;
    const size_t column = static_cast<size_t>(std::min(level, kTableLevels) - 1);
    for (const LayerKey& key : kKeys) {
        if (key.group == group)
            layers.*key.field = key.byLevel[column];
    }
}

} // namespace

CMapPrefs::CMapPrefs(int level) : m_level(level)
{
    SetNavDefaults();
    SetAirspaceDefaults();
}

void CMapPrefs::SetNavDefaults()
{
    ApplyDefaults(m_layers, m_level, Group::Nav);
}

void CMapPrefs::SetAirspaceDefaults()
{
    // Every kind of special-use airspace is drawn at any level.
    m_layers.airspace = 127;
    ApplyDefaults(m_layers, m_level, Group::Airspace);
}

std::string CMapPrefs::ElementName() const
{
    return "Level" + std::to_string(m_level);
}

void CMapPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* navElement)
{
    if (!parser || !navElement)
        return;
    CMarkupNode* element = parser->FindChildNode(ElementName(), navElement);
    if (!element)
        return;
    for (const LayerKey& key : kKeys)
        m_layers.*key.field = parser->GetChildInt(key.key, element, m_layers.*key.field);
}

void CMapPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* navElement) const
{
    if (!writer || !navElement)
        return;
    CMarkupNode* element = writer->AddChildElem(ElementName(), navElement);
    if (!element)
        return;
    for (const LayerKey& key : kKeys)
        writer->AddChildInt(element, key.key, m_layers.*key.field);
}

void CMapPrefs::CopyFrom(const CMapPrefs& other)
{
    m_level = other.m_level;
    m_layers = other.m_layers;
}
