#include "AllPrefs.h"

#include "AppDataPaths.h"
#include "AptFilterPrefs.h"
#include "AtomicFile.h"
#include "DialogWndSizePrefs.h"
#include "DirectToPrefs.h"
#include "DirectoryLocPrefs.h"
#include "DisplayMapPrefs.h"
#include "DuatsPrefs.h"
#include "DudazPrefs.h"
#include "File.h"
#include "GPSPrefs.h"
#include "InflightPrefs.h"
#include "MapLayersTabPrefs.h"
#include "MovingMapPrefs.h"
#include "Path.h"
#include "PlainLanguagePrefs.h"
#include "PropSheetPrefs.h"
#include "RecentIPList.h"
#include "SubscriptionPrefs.h"
#include "TrafficPrefs.h"
#include "XMLOutFile.h"
#include "XMPrefs.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <filesystem>
#include <strings.h>

CAllPrefs* theAllPrefs = nullptr;

namespace {

// The file this build writes, then the files of older builds, read in this
// order when it is missing and never written, moved or deleted.
const char* const kPrefsFiles[] = {"Local\\prefsV6.xml", "Local\\prefsV5.xml", "Local\\prefs.xml"};
const char* const kDamagedCopy = "Local\\prefsV6-damaged.xml";

bool SameName(const std::string& a, const std::string& b)
{
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

bool Opens(const std::string& path)
{
    CFile file;
    const bool opened = file.Open(path, CFile::modeRead);
    file.Abort();
    return opened;
}

} // namespace

const CAllPrefs::GlobalKey CAllPrefs::kGlobals[] = {
    {"StartInflight", &CAllPrefs::m_startInflight, std::nullopt},
    {"ApproachVOR", &CAllPrefs::m_approachVOR, 1},
    {"ApproachNDB", &CAllPrefs::m_approachNDB, 1},
    {"ApproachMinimums", &CAllPrefs::m_approachMinimums, 1},
    {"ApproachILS", &CAllPrefs::m_approachILS, 1},
    {"ApproachGPSRNAV", &CAllPrefs::m_approachGPSRNAV, 1},
    {"ApproachDepartures", &CAllPrefs::m_approachDepartures, 1},
    {"ApproachArrivals", &CAllPrefs::m_approachArrivals, 1},
    {"ApproachAirportDiagrams", &CAllPrefs::m_approachAirportDiagrams, 1},
    {"ApproachVisual", &CAllPrefs::m_approachVisual, 1},
    {"StartRouteWizard", &CAllPrefs::m_startRouteWizard, 1},
    {"LaunchType", &CAllPrefs::m_launchType, 0},
    {"LaunchPlace", &CAllPrefs::m_launchPlace, 0},
    // A file of a build that had the setting but not this key turned with the track.
    {"Orientation", &CAllPrefs::m_orientation, 1},
};

void CAllPrefs::RecentIPListDeleter::operator()(CRecentIPList* list) const
{
    SafeDeleteList(list);
}

CAllPrefs::CAllPrefs(int load, const CAppDataPaths& folders, CRegistryProfile* profile)
    : m_settingsPath(folders.GetSettingsPath()),
      m_movingMap(std::make_unique<CMovingMapPrefs>()),
      m_duats(std::make_unique<CDuatsPrefs>()),
      m_gps(std::make_unique<CGPSPrefs>(profile)),
      m_nearestFilter(std::make_unique<CAptFilterPrefs>()),
      m_emergencyFilter(std::make_unique<CAptFilterPrefs>()),
      m_inflight(std::make_unique<CInflightPrefs>()),
      m_recentIPs(new CRecentIPList),
      m_dudaz(std::make_unique<CDudazPrefs>()),
      m_subscriptions(std::make_unique<CSubscriptionPrefs>()),
      m_traffic(std::make_unique<CTrafficPrefs>()),
      m_directTo(std::make_unique<CDirectToPrefs>()),
      m_plainLanguage(std::make_unique<CPlainLanguagePrefs>()),
      m_directoryLocations(std::make_unique<CDirectoryLocPrefs>(folders)),
      m_displayMap(std::make_unique<CDisplayMapPrefs>(profile)),
      m_xm(std::make_unique<CXMPrefs>(SXmLinkLocation::For(folders.GetAppPath(), folders.IsPortable(), profile))),
      m_propSheets(std::make_unique<CPropSheetPrefs>()),
      m_mapLayersTabs(std::make_unique<CMapLayersTabPrefs>()),
      m_dialogWndSizes(std::make_unique<CDialogWndSizePrefs>())
{
    if (load == 1)
        Load();
}

CAllPrefs::~CAllPrefs() = default;

std::string CAllPrefs::GetPrefsPath() const
{
    return NativePath(JoinPath(m_settingsPath, kPrefsFiles[0]));
}

CAllPrefs::LoadResult CAllPrefs::Load()
{
    m_damagedCopyPath.clear();
    // The first name that opens is the only one read, sound or not.
    std::string path;
    for (const char* name : kPrefsFiles) {
        const std::string candidate = NativePath(JoinPath(m_settingsPath, name));
        if (Opens(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty())
        return m_loadResult = LoadResult::NoFile;

    CXercesXMLParser parser;
    CMarkupNode* root = parser.LoadFile(path) ? parser.FindChildNode("Preferences", parser.GetRootNode()) : nullptr;
    if (!root) {
        if (path == GetPrefsPath())
            KeepDamagedFile(path);
        return m_loadResult = LoadResult::Damaged;
    }

    m_displayMap->ReadXml(&parser, parser.FindChildNode("DisplayPrefs", root));
    // Older files keep the satellite-weather settings inside "ChartPrefs".
    CMarkupNode* chartPrefs = parser.FindChildNode("ChartPrefs", root);
    m_xm->ReadXml(&parser, chartPrefs ? chartPrefs : root);
    m_movingMap->ReadXml(&parser, parser.FindChildNode("MovingMap", root));
    m_duats->ReadXml(&parser, parser.FindChildNode("DUATS", root));
    m_gps->ReadXml(&parser, parser.FindChildNode("GPS", root));
    m_traffic->ReadXml(&parser, parser.FindChildNode("Traffic", root));
    m_nearestFilter->ReadXml(&parser, parser.FindChildNode("Nearest", root));
    m_emergencyFilter->ReadXml(&parser, parser.FindChildNode("Emergency", root));
    m_inflight->ReadXml(&parser, root);
    m_dudaz->ReadXml(&parser, parser.FindChildNode("DudazUvoz", root));
    m_subscriptions->ReadXml(&parser, parser.FindChildNode("Subscriptions", root));
    m_directoryLocations->ReadXml(&parser, parser.FindChildNode("DirectoryLocations", root));
    if (CMarkupNode* globals = parser.FindChildNode("Globals", root))
        ReadGlobals(parser, globals);
    m_propSheets->ReadXml(&parser, parser.FindChildNode("PropertySheetPrefs", root));
    m_mapLayersTabs->ReadXml(&parser, parser.FindChildNode("MapLayersTabPrefs", root));
    m_dialogWndSizes->ReadXml(&parser, parser.FindChildNode("DialogWndSizePrefs", root));
    return m_loadResult = LoadResult::Loaded;
}

void CAllPrefs::ReadGlobals(CXercesXMLParser& parser, CMarkupNode* globals)
{
    for (const GlobalKey& key : kGlobals)
        this->*key.field = parser.GetChildInt(key.name, globals, key.readDefault.value_or(this->*key.field));
    // Only north up and track up exist; anything above reads as track up.
    m_orientation = std::min(m_orientation, 1);

    // Loading again, or a file listing a name twice, adds no second entry.
    for (CMarkupNode* aircraft = parser.FindChildNode("Aircraft", globals); aircraft;
         aircraft = parser.FindNextNode("Aircraft", aircraft)) {
        const std::string name = parser.GetChildString("Filename", aircraft, "");
        if (std::none_of(m_aircraftFiles.begin(), m_aircraftFiles.end(),
                         [&](const std::string& listed) { return SameName(listed, name); }))
            m_aircraftFiles.push_back(name);
    }
}

void CAllPrefs::KeepDamagedFile(const std::string& path)
{
    const std::string copy = NativePath(JoinPath(m_settingsPath, kDamagedCopy));
    try {
        CAtomicFile::CopyWhole(path, copy, CFile::modeDiskPath);
        m_damagedCopyPath = copy;
    } catch (const CFileException&) {
        // the damaged file is still where it was
    }
}

bool CAllPrefs::Save() const
{
    CXMLOutFile writer("Preferences");
    CMarkupNode* root = writer.AddRootElem();
    m_xm->WriteXml(&writer, root);
    m_displayMap->WriteXml(&writer, writer.AddChildElem("DisplayPrefs", root));
    m_movingMap->WriteXml(&writer, writer.AddChildElem("MovingMap", root));
    m_duats->WriteXml(&writer, writer.AddChildElem("DUATS", root));
    m_gps->WriteXml(&writer, writer.AddChildElem("GPS", root));
    m_traffic->WriteXml(&writer, writer.AddChildElem("Traffic", root));
    m_nearestFilter->WriteXml(&writer, writer.AddChildElem("Nearest", root));
    m_emergencyFilter->WriteXml(&writer, writer.AddChildElem("Emergency", root));
    m_inflight->WriteXml(&writer, root);
    m_dudaz->WriteXml(&writer, writer.AddChildElem("DudazUvoz", root));
    m_subscriptions->WriteXml(&writer, writer.AddChildElem("Subscriptions", root));
    m_directoryLocations->WriteXml(&writer, writer.AddChildElem("DirectoryLocations", root));
    if (CMarkupNode* globals = writer.AddChildElem("Globals", root))
        WriteGlobals(writer, globals);
    m_propSheets->WriteXml(&writer, writer.AddChildElem("PropertySheetPrefs", root));
    m_mapLayersTabs->WriteXml(&writer, writer.AddChildElem("MapLayersTabPrefs", root));
    m_dialogWndSizes->WriteXml(&writer, writer.AddChildElem("DialogWndSizePrefs", root));
    return writer.Save(GetPrefsPath());
}

void CAllPrefs::WriteGlobals(CXMLOutFile& writer, CMarkupNode* globals) const
{
    for (const GlobalKey& key : kGlobals)
        writer.AddChildInt(globals, key.name, this->*key.field);
    for (const std::string& name : m_aircraftFiles)
        writer.AddChildString(writer.AddChildElem("Aircraft", globals), "Filename", name);
}

void CAllPrefs::CopyFrom(const CAllPrefs& other)
{
    if (&other == this)
        return;
    m_movingMap->CopyFrom(*other.m_movingMap);
    m_duats->CopyFrom(*other.m_duats);
    m_gps->CopyFrom(*other.m_gps);
    m_traffic->CopyFrom(*other.m_traffic);
    m_nearestFilter->CopyFrom(*other.m_nearestFilter);
    m_emergencyFilter->CopyFrom(*other.m_emergencyFilter);
    m_inflight->CopyFrom(*other.m_inflight);
    m_dudaz->CopyFrom(*other.m_dudaz);
    m_subscriptions->CopyFrom(*other.m_subscriptions);
    m_directTo->CopyFrom(*other.m_directTo);
    m_plainLanguage->CopyFrom(*other.m_plainLanguage);
    m_directoryLocations->CopyFrom(*other.m_directoryLocations);
    m_displayMap->CopyFrom(*other.m_displayMap);
    m_xm->CopyFrom(*other.m_xm);
    m_propSheets->CopyFrom(*other.m_propSheets);
    m_mapLayersTabs->CopyFrom(*other.m_mapLayersTabs);
    m_dialogWndSizes->CopyFrom(*other.m_dialogWndSizes);
    m_aircraftFiles = other.m_aircraftFiles;
    for (const GlobalKey& key : kGlobals)
        this->*key.field = other.*key.field;
    m_course = other.m_course;
}

bool CAllPrefs::AddAircraftFile(const std::string& name)
{
    if (std::any_of(m_aircraftFiles.begin(), m_aircraftFiles.end(),
                    [&](const std::string& listed) { return SameName(listed, name); }))
        return true;
    m_aircraftFiles.push_back(name);
    return Save();
}

bool CAllPrefs::RemoveAircraftFile(const std::string& name)
{
    std::erase_if(m_aircraftFiles, [&](const std::string& listed) { return SameName(listed, name); });
    return Save();
}
