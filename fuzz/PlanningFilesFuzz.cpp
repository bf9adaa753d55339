// The pilot's own planning files. The first byte picks an aircraft file (its
// performance, stations, check lists and balance envelope), a track log, the
// pilots file or the user waypoints file; the rest is the file, read as the
// program reads it at start-up or when the user opens it.

#include "Aircraft.h"
#include "AllCheckList.h"
#include "CGEnvelope.h"
#include "CheckList.h"
#include "FuzzFolder.h"
#include "Pilot.h"
#include "PilotList.h"
#include "Track.h"
#include "TrackList.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <functional>
#include <iterator>

namespace {

volatile double g_sink;

void ReadAircraft(const std::string& path)
{
    CAircraft aircraft;
    if (!aircraft.ReadFile(path))
        return;
    double sum = 0;
    const CAllCheckList& lists = aircraft.GetCheckLists();
    for (int i = 0; i < lists.GetSize(); ++i)
        sum += lists.GetList(i)->GetSize();
    const CCGEnvelope& envelope = aircraft.GetEnvelope();
    for (int i = 0; i < envelope.GetSize(); ++i)
        sum += envelope.GetPoint(i) != nullptr;
    g_sink = sum;
}

void ReadTrackLog(const std::string& path)
{
    CTrackList log;
    log.Load(path);
    double sum = 0;
    for (int i = 0; i < log.GetSize(); ++i)
        sum += log.GetTrack(i)->GetPosition().GetLatitude();
    g_sink = sum;
}

void ReadPilots(const std::string& folder)
{
    CPilotList pilots(folder);
    double sum = 0;
    for (int i = 0; i < pilots.GetSize(); ++i)
        sum += double(pilots.GetPilot(i)->GetLastName().size());
    g_sink = sum + pilots.GetNextId();
    pilots.DeleteAll();
}

void ReadUserWaypoints(const std::string& folder)
{
    CUserWaypointList points(folder);
    double sum = 0;
    for (int i = 0; i < points.GetSize(); ++i)
        sum += points.GetUserWaypoint(i)->GetPosition().GetLatitude();
    g_sink = sum;
    points.DeleteAll();
}

struct SPlanningFile {
    const char* path;
    std::function<void(const std::string& folder)> read;
};

const SPlanningFile kFiles[] = {
    {"Aircraft/fuzz.acft", [](auto& folder) { ReadAircraft(folder + "/Aircraft/fuzz.acft"); }},
    {"Tracks/fuzz.trk", [](auto& folder) { ReadTrackLog(folder + "/Tracks/fuzz.trk"); }},
    {"Local/Pilots.DAT", ReadPilots},
    {"Local/UserPts.DAT", ReadUserWaypoints},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    if (size == 0)
        return 0;
    const SPlanningFile& file = kFiles[data[0] % std::size(kFiles)];
    WriteFuzzFile(file.path, data + 1, size - 1);
    file.read(folder);
    return 0;
}
