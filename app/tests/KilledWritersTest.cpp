// Every writer of a user or data file, killed half-way: the old file or the
// whole new one is there afterwards, never a cut-short one, and nothing that
// is left behind is taken for a file by a reader.

#include "Aircraft.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AtomicFile.h"
#include "BinPackageWriter.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "KilledWriter.h"
#include "PDF.h"
#include "PackageExtraction.h"
#include "PartDownload.h"
#include "Pilot.h"
#include "PilotList.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "ScratchFolder.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "Track.h"
#include "TrackList.h"
#include "UserBackup.h"
#include "UserInfo.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// 2 to the power of 40 bytes, far more than any case writes, so a writer given this limit runs to
// its end.
constexpr std::uint64_t kNoLimit = 1ull << 40;

// One writer under test. The test asks for target first, then lets prepare lay out the folder,
// then runs write in a child process, perhaps several times. Since write runs in the child, what
// it changes in memory is lost: only its files and the way it ended reach the test.
struct SWriterCase {
    const char* what;
    // The file written, below the scratch folder.
    std::function<fs::path(const fs::path& root)> target;
    // Lays out what the writer reads and the file it replaces, if any.
    std::function<void(const fs::path& root)> prepare;
    // The writer's work, in the child; false when it reports a failure.
    std::function<bool(const fs::path& root)> write;
};

// An absent file gives no value and an empty file gives an empty string, so the test can tell a
// file that was never there from one cut to nothing.
std::optional<std::string> ReadIfThere(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return ReadWholeFile(path);
}

// Lists one folder without going into those below it. With the error argument a missing folder
// gives an empty set instead of an exception.
std::set<std::string> NamesIn(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

// Points into the source tree, not the scratch folder, so the cases may only read from here.
std::string SampleData(const std::string& relative)
{
    return std::string(qz::SourceDir()) + "/data/" + relative;
}

// The text depends on the file name alone, so each new layout of a case brings back the same old
// bytes, and a copy read once can be compared with all later runs.
void WriteOld(const fs::path& path)
{
    WriteWholeFile(path, "the " + path.filename().string() + " a pilot had before");
}

std::function<fs::path(const fs::path&)> At(const std::string& relative)
{
    // relative is captured by value because the function returned lives on in the static case
    // table, long after the argument is gone.
    return [relative](const fs::path& root) { return root / relative; };
}

// Writes the old version of the case's file.
std::function<void(const fs::path&)> Old(const std::string& relative)
{
    return [relative](const fs::path& root) { WriteOld(root / relative); };
}

// Every source lies below root, so the paths worked out from them stay inside the scratch folder.
CAppDataPaths Folders(const fs::path& root)
{
    SAppFolderSources sources;
    sources.workingDirectory = (root / "bin").string();
    sources.programFilePath = (root / "bin/QzEngine").string();
    sources.volumeRoot = root.string();
    sources.userDataFolder = (root / "data").string();
    sources.userDocumentsFolder = (root / "docs").string();
    return CAppDataPaths("QzEngine", sources);
}

// Asks the program's own path rules instead of spelling the folder out. The test calls this before
// prepare has written bin/QzEngine as well as after, and both calls must give the same path.
fs::path PrefsFile(const fs::path& root)
{
    return fs::path(Folders(root).GetSettingsPath()) / "Local" / "prefsV6.xml";
}

CUserWaypoint* Point(const std::string& ident, double lat, double lon)
{
    auto* point = new CUserWaypoint;
    point->SetIdent(ident);
    point->SetName("Practice area " + ident);
    point->SetPosition(CChartPoint(lat, lon));
    return point;
}

// The pilots and user waypoint files are read before they are written; the
// old file is one the program wrote, with fewer records.
void SavePilots(const fs::path& root, int count)
{
    fs::create_directories(root / "docs/Local");
    CPilotList pilots((root / "docs").string() + "/");
    // Clears whatever the list starts with, so the saved file holds exactly the pilots 1 to count.
    // Without this, a second run over a finished file could add to it and no longer match the
    // first run.
    pilots.DeleteAll();
    for (int id = 1; id <= count; ++id) {
        auto* pilot = new CPilot;
        pilot->SetId(id);
        pilot->SetFirstName("Pilot " + std::to_string(id));
        pilot->SetLastName("Adams");
        pilots.Add(pilot);
    }
    pilots.Save();
    pilots.DeleteAll();   // the list does not own its pilots
}

void SavePoints(const fs::path& root, int count)
{
    fs::create_directories(root / "data/Local");
    CUserWaypointList points((root / "data").string() + "/");
    points.DeleteAll();
    // Fifty points run from UP0 at 47.00, -122.00 to UP49 at 47.49, -122.49, the same in every
    // run.
    for (int i = 0; i < count; ++i)
        points.Add(Point("UP" + std::to_string(i), 47.0 + i * 0.01, -122.0 - i * 0.01));
    points.Save((root / "data").string() + "/");
    points.DeleteAll();
}

// The data item of the update cases: id 500, "data.bin", under "US\Wx".
void SetDataItem(CSubscriptionItem& item, const std::string& package)
{
    item.m_nID = 500;
    item.m_nFileType = 1;
    item.m_strFilename = "data.bin";
    item.m_strInstallPath = "US\\Wx";
    // Two matches data-000.bin and data-001.bin, which the case of the joined parts lays out.
    item.m_nNumberFiles = 2;
    // The size of the whole package, not of one part.
    item.m_nFileSize = static_cast<std::int64_t>(package.size());
}

// A track log of count fixes a minute apart, appended to the recording's file.
bool AppendFixes(const fs::path& file, int count)
{
    CTrackList log;
    log.Load(file.string());
    // Numbering goes on from the fixes already in the file: after 30 of them the next has i = 30,
    // time 3600 + 1800 = 5400 seconds and latitude 47.75. This makes the result depend on the file
    // found, unlike the writers that replace theirs.
    const int first = log.GetSize();
    for (int i = first; i < first + count; ++i)
        log.RecordFix(new CTrack(CCoreTime(3600 + 60 * i), CChartPoint(47.45 + i * 0.01, -122.3),
                                 CCourse(0, 0, CCourse::TrueCourse), CSpeed(110, CSpeed::Knots),
                                 CElevation(3500, CElevation::Feet)));
    log.AppendToFile(file.string());
    return true;
}

// Built anew in prepare and again in the child, so it must give the same bytes each time: the item
// takes its file size from one copy while the files on disk come from another.
std::string Package()
{
    CBinPackageWriter writer(500);
    std::vector<SBinChunk> chunks;
    for (int i = 0; i < 40; ++i)
        chunks.push_back({i % 3, MakeDataFile(500, 2612, 4, std::string(4000, static_cast<char>('a' + i % 26)))});
    writer.AddChunkEntry("data.dat", chunks);
    writer.AddZlibEntry("data.idx", {std::string(30000, 'i')});
    return writer.GetBytes();
}

// The table is built once, at the first call. A writer added here must produce identical bytes in
// every run from the same layout, because the test compares whole files; a time stamp or random
// value in the output would fail it. It must also keep all it writes below root.
const std::vector<SWriterCase>& Cases()
{
    static const std::vector<SWriterCase> cases{
        {"route", At("docs/FlightPlans/trip.dts"), Old("docs/FlightPlans/trip.dts"),
         [](const fs::path& root) {
             CRegistryProfile profile((root / "profile.ini").string());
             CEntireRouteList trip(profile, nullptr);
             std::string pending;
             // Saving is tried only after the sample was read, so a failed load ends as a reported
             // failure and not as a saved empty trip.
             return CRouteFile::Load(SampleData("SeattleToEverett.dts"), trip, pending) == CRouteFile::ELoad::Read &&
                    CRouteFile::Save((root / "docs/FlightPlans/trip.dts").string(), trip, pending);
         }},
        {"preferences", PrefsFile,
         [](const fs::path& root) {
             WriteWholeFile(root / "bin/QzEngine", "program");
             WriteOld(PrefsFile(root));
         },
         [](const fs::path& root) {
             CRegistryProfile profile((root / "profile.ini").string());
             return CAllPrefs(0, Folders(root), &profile).Save();
         }},
        {"aircraft with its check lists", At("docs/Aircraft/N123.acft"),
         Old("docs/Aircraft/N123.acft"),
         [](const fs::path& root) {
             CAircraft aircraft;
             if (aircraft.ReadFile(SampleData("Aircraft/Skyhawk.acft")) != 1)
                 return false;
             // The aircraft was read from the source tree; without a new path Save would be aimed
             // at the sample file itself.
             aircraft.SetFilePath((root / "docs/Aircraft/N123.acft").string());
             return aircraft.Save();
         }},
        {"pilots", At("docs/Local/Pilots.DAT"), [](const fs::path& root) { SavePilots(root, 3); },
         [](const fs::path& root) {
             // SavePilots reports nothing, so true says only that it returned. A save that wrote
             // nothing would show later, when the child finishes instead of being killed.
             SavePilots(root, 40);
             return true;
         }},
        {"user waypoints", At("data/Local/UserPts.DAT"), [](const fs::path& root) { SavePoints(root, 3); },
         [](const fs::path& root) {
             SavePoints(root, 50);
             return true;
         }},
        {"catalogue", At("data/Services/Quazel/SubscriptionData.xml"),
         Old("data/Services/Quazel/SubscriptionData.xml"),
         [](const fs::path& root) {
             CSubscriptionMngr manager((root / "data").string() + "/", nullptr);
             return manager.SaveCatalog((root / "data/Services/Quazel/SubscriptionData.xml").string());
         }},
        {"account record", At("data/UserInfo.dat"), Old("data/UserInfo.dat"),
         [](const fs::path& root) { return CUserInfo().Save((root / "data/UserInfo.dat").string()); }},
        {"backup", At("common/docs.qzb"),
         [](const fs::path& root) {
             WriteOld(root / "common/docs.qzb");
             // Eight files of 20,000 bytes, each filled with its own letter from A to H.
             for (int i = 0; i < 8; ++i)
                 WriteWholeFile(root / "docs/FlightPlans" / ("trip" + std::to_string(i) + ".dts"),
                                std::string(20000, static_cast<char>('A' + i)));
             fs::create_directories(root / "data/Local");
         },
         [](const fs::path& root) {
             CUserBackup((root / "docs").string() + "/", (root / "data/Local").string() + "/",
                         (root / "common").string() + "/")
                 .Backup();
             return true;
         }},
        {"downloaded parts joined", At("download/US/Wx/data.bin"),
         [](const fs::path& root) {
             const std::string package = Package();
             // The second part takes all that is left, so an odd size loses no byte: 101 bytes
             // would split into 50 and 51. There is no old data.bin in this case, so a killed run
             // may leave no file at all.
             WriteWholeFile(root / "download/US/Wx/data-000.bin", package.substr(0, package.size() / 2));
             WriteWholeFile(root / "download/US/Wx/data-001.bin", package.substr(package.size() / 2));
         },
         [](const fs::path& root) {
             CSubscriptionItem item;
             SetDataItem(item, Package());
             CPartDownload::MergeParts(item, (root / "download").string() + "/");
             return true;
         }},
        {"package extraction", At("pending/US/Wx/data.dat"),
         [](const fs::path& root) { WriteWholeFile(root / "download/US/Wx/data.bin", Package()); },
         [](const fs::path& root) {
             CSubscriptionItem item;
             SetDataItem(item, Package());
             // The target folder is empty at the start here too, so the old state is an absent
             // data.dat.
             CPackageExtraction::Extract({(root / "pending").string() + "/", (root / "download").string() + "/", &item});
             return true;
         }},
        {"printed report", At("docs/Reports/navlog.pdf"), Old("docs/Reports/navlog.pdf"),
         [](const fs::path& root) {
             CPDF pdf((root / "docs/Reports/navlog.pdf").string());
             for (int page = 0; page < 20; ++page) {
                 pdf.AddPage(CPDF::kPortrait);
                 // Forty lines, 15 apart, go from 740 down to 740 - 15 * 39 = 155; twenty such
                 // pages make 800 lines of text.
                 for (int line = 0; line < 40; ++line)
                     pdf.AddText("KSEA SEA PAE KPAE leg " + std::to_string(line), 10, 50, 740 - 15 * line, CPDF::kAlignLeft);
             }
             pdf.Save();
             return true;
         }},
        {"track log appended", At("docs/Tracks/20260101120000.trk"),
         [](const fs::path& root) { AppendFixes(root / "docs/Tracks/20260101120000.trk", 30); },
         [](const fs::path& root) { return AppendFixes(root / "docs/Tracks/20260101120000.trk", 40); }},
        {"picture", At("data/Local/image.png"), Old("data/Local/image.png"),
         [](const fs::path& root) {
             // Neighbouring pixels differ, so the PNG does not shrink to a few bytes as a plain
             // area would. The mask keeps colours within 24 bits: at (199, 199) the sum 22416952
             // becomes 5639736.
             CGDImage image(200, 200);
             for (int x = 0; x < 200; ++x)
                 for (int y = 0; y < 200; ++y)
                     image.SetPixel(x, y, (x * 7919 + y * 104729) & 0xFFFFFF);
             image.SavePng((root / "data/Local/image.png").string());
             return true;
         }},
    };
    return cases;
}

class KilledWriters : public ScratchFolderTest {
protected:
    void Reset(const SWriterCase& c)
    {
        // Empties the folder but keeps root itself, which the fixture made and the paths of all
        // cases start from.
        for (const auto& entry : fs::directory_iterator(root))
            fs::remove_all(entry.path());
        // Needed by the cases without an old file, whose prepare does not make this folder. It
        // comes before prepare, which may put the old file in it.
        fs::create_directories(c.target(root).parent_path());
        c.prepare(root);
    }
};

// Each writer first runs undisturbed to give the reference file, then is killed at three points.
// After every kill the file must equal the old or the reference one, and one more run must repair
// the rest.
TEST_F(KilledWriters, LeaveTheOldFileOrTheWholeNewOne)
{
    for (const SWriterCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const fs::path target = c.target(root);
        const fs::path folder = target.parent_path();

        Reset(c);
        // Read once and used for all three kills, which works because prepare lays out the same
        // bytes each time. It has no value for a writer that replaces nothing.
        const std::optional<std::string> old = ReadIfThere(target);
        const std::set<std::string> before = NamesIn(folder);
        // ASSERT, because without a finished run there is no reference to compare with and no size
        // to choose the kill points from.
        ASSERT_EQ(RunWriterKilledAt(kNoLimit, [&] { return c.write(root); }), EWriterEnd::kFinished);
        const std::optional<std::string> whole = ReadIfThere(target);
        ASSERT_TRUE(whole.has_value());
        ASSERT_GT(whole->size(), 2u);

        // Each point lies inside the file: for 1,000 bytes they are 1, 500 and 999. The typed 1
        // gives the list a single element type; a plain 1 would not compile beside the sizes.
        for (const std::uint64_t killAt : {std::uint64_t{1}, whole->size() / 2, whole->size() - 1}) {
            SCOPED_TRACE("killed at byte " + std::to_string(killAt));
            // The kill before this one ended with a finished run, so the old file has to be put
            // back.
            Reset(c);
            // Being killed proves that the writer really got to that byte; one that wrote less
            // would finish, and the check would fail.
            EXPECT_EQ(RunWriterKilledAt(killAt, [&] { return c.write(root); }), EWriterEnd::kKilled);
            const std::optional<std::string> left = ReadIfThere(target);
            // Compares whole contents, so a file cut short equals neither side. Two absent files
            // count as equal, which covers the cases without an old file.
            EXPECT_TRUE(left == old || left == whole)
                << (left ? std::to_string(left->size()) + " bytes" : std::string("no file")) << " under the name";
            // What the kill left beside it is a temporary file, which no
            // reader takes and the next run of the writer removes.
            for (const std::string& name : NamesIn(folder))
                EXPECT_TRUE(before.count(name) || name == target.filename() || CAtomicFile::IsTemporaryName(name)) << name;

            // No Reset before this run: it starts from what the kill left, as the program would at
            // its next start, so a leftover temporary file must neither stop the writer nor
            // survive it.
            EXPECT_EQ(RunWriterKilledAt(kNoLimit, [&] { return c.write(root); }), EWriterEnd::kFinished);
            // For the track log this also shows that the kill left the old 30 fixes: 40 more make
            // the 70 of the reference, while adding to a finished log would make 110.
            EXPECT_EQ(ReadIfThere(target), whole);
            for (const std::string& name : NamesIn(folder))
                EXPECT_FALSE(CAtomicFile::IsTemporaryName(name)) << name;
        }
    }
}

} // namespace
