// qzchaos_check FOLDER: reads every user file below FOLDER with the
// program's own readers, as its next start would, and names each one that
// does not read: a route, preferences or layout that no longer parses,
// an aircraft (with its check lists) that does not open, a pilots or user
// waypoint file read short, or a file the program itself found damaged and
// set aside during the run. Exits 1 when any is named.

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "File.h"
#include "Pilot.h"
#include "RecordFile.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "UserWaypoint.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// Empty when the file reads; else why not.
using Reader = std::function<std::string(const std::string& path)>;

std::string ReadRecords(const std::string& path, const std::function<bool(CFile&)>& readRecord)
{
    CRecordFile file("checked file", 1, 0600);
    return file.Load(path, readRecord) == CRecordFile::kDamaged ? "its records do not read to the end of its count"
                                                                 : "";
}

std::string ReadXml(const std::string& path)
{
    if (fs::file_size(path) == 0)
        return "it is empty";
    CXercesXMLParser parser;
    return parser.LoadFile(path) ? "" : "it is not well-formed XML";
}

std::string ReadRoute(const std::string& path, CRegistryProfile& profile)
{
    CEntireRouteList trip(profile, nullptr);
    std::string pending;
    switch (CRouteFile::Load(path, trip, pending)) {
    case CRouteFile::ELoad::Read:
        return "";
    case CRouteFile::ELoad::CannotOpen:
        return "it cannot be opened";
    case CRouteFile::ELoad::Damaged:
        return "the route reader calls it damaged";
    case CRouteFile::ELoad::UnreadableCommands:
        return "its queued commands cannot be read";
    }
    return "unknown";
}

std::string ReadAircraft(const std::string& path)
{
    CAircraft aircraft;
    return aircraft.ReadFile(path) == 1 ? "" : "the aircraft reader refuses it";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qzchaos_check FOLDER\n");
        return 2;
    }
    const fs::path root = fs::absolute(argv[1]);
    // The routes' trip wants a profile: one of its own, outside the folder.
    const fs::path profilePath = fs::temp_directory_path() / ("qzchaos-check-" + std::to_string(::getpid()) + ".ini");
    CRegistryProfile profile(profilePath.string());

    // By the end of the name; the first that matches reads the file.
    const std::vector<std::pair<std::string, Reader>> readers = {
        {"pilots.dat",
         [](const std::string& path) {
             return ReadRecords(path, [](CFile& file) {
                 CPilot pilot;
                 return pilot.ReadRecord(file);
             });
         }},
        {"userpts.dat",
         [](const std::string& path) {
             return ReadRecords(path, [](CFile& file) {
                 CUserWaypoint point;
                 return point.ReadRecord(file);
             });
         }},
        {".xml", ReadXml},
        {".dts", [&](const std::string& path) { return ReadRoute(path, profile); }},
        {".acft", ReadAircraft},
    };
    // Where the program sets aside a file it found damaged.
    const std::vector<std::string> setAside = {".bad", "-damaged.xml"};

    int bad = 0, read = 0;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (error || !entry->is_regular_file(error) || entry->is_symlink(error))
            continue;
        const std::string path = entry->path().string();
        std::string why;
        if (std::any_of(setAside.begin(), setAside.end(), [&](const std::string& end) { return EndsWith(path, end); }) ||
            path.find(".bad") != std::string::npos) {
            why = "the program found a file damaged and set it aside here";
        } else {
            const auto reader = std::find_if(readers.begin(), readers.end(),
                                             [&](const auto& candidate) { return EndsWith(path, candidate.first); });
            if (reader == readers.end())
                continue;
            ++read;
            why = reader->second(path);
        }
        if (!why.empty()) {
            std::printf("unreadable: %s: %s\n", path.c_str(), why.c_str());
            ++bad;
        }
    }
    for (const char* end : {"", ".lock"})
        fs::remove(profilePath.string() + end, error);
    std::printf("checked %d user files below %s: %d unreadable\n", read, root.c_str(), bad);
    return bad == 0 ? 0 : 1;
}
