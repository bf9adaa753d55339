// The importer over a copy of the committed Washington sources: rows it
// cannot use are told and counted, and a failed import leaves the output as
// it was.

#include "AirportList.h"
#include "CommItem.h"
#include "CommList.h"
#include "DataFileAccess.h"
#include "NavDataImporter.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "VORList.h"

#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path kSources = fs::path(qz::SourceDir()) / "tools/sources";
const std::string kDescription = (kSources / "dataset/dataset.xml").string();

class NavDataImporterTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        fs::copy(kSources, root / "sources", fs::copy_options::recursive);
    }

    // Appends a row to a source; its line number.
    int Append(const std::string& source, const std::string& line) const
    {
        const int number = static_cast<int>(ReadFileLines(root / "sources" / source).size()) + 1;
        std::ofstream(root / "sources" / source, std::ios::app) << line << '\n';
        return number;
    }

    int AirportCount() const
    {
        const std::string out = (root / "out").string() + "/";
        const CDataFileAccess access(out);
        return CAirportList(out, &access).GetRecordCount();
    }

    bool Import(std::string& log, std::string& error, const std::string& output = "out") const
    {
        std::ostringstream out;
        const bool imported = ImportNavData((root / "sources").string(), kDescription, (root / output).string(), out, error);
        log = out.str();
        return imported;
    }

    // The records of the table the log gives, -1 when it gives none.
    static int Records(const std::string& log, const std::string& table)
    {
        const size_t at = log.find(table + ": ");
        return at == std::string::npos ? -1 : std::stoi(log.substr(at + table.size() + 2));
    }

    static int Lines(const std::string& text, const std::string& holding)
    {
        int count = 0;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            count += line.find(holding) != std::string::npos;
        return count;
    }
};

TEST_F(NavDataImporterTest, BadRowsAreToldOnceEachAndCounted)
{
    std::string log, error;
    ASSERT_TRUE(Import(log, error)) << error;
    const int skippedBefore = Lines(log, "skipped ");
    const int airportsBefore = AirportCount();
    const int departuresBefore = Records(log, "sids.csv");

    const std::string lid = "faa-nasr-csv-2025-03-20/LID.csv", navaids = "faa-nasr-csv-2026-01-22/NAV_BASE.csv";
    const int noPosition = Append(lid, "ZZ1,WA,NOWHERE,LANDING FACILITY,A,NO POSITION ANYWHERE");
    const int unknownKind = Append(lid, "ZZ2,WA,NOWHERE,LANDING FACILITY,Q,UNKNOWN KIND");
    const int badFrequency = Append(navaids, "ZZV,VORTAC,WA,BROKEN,47.5,-122.5,L,20,E,11x.5");
    const int shortRow = Append(navaids, "ZZW,VORTAC,WA,SHORT ROW");
    const int badPosition = Append("faa-nasr-positions-2025-spring/positions.csv", "ZZFIX,north,-122.5");
    const std::string departures = "faa-nasr-csv-2025-03-20/DP_RTE.csv";
    const int noCode = Append(departures, "NOT ASSIGNED,BODY,VNY,10,PAE");
    Append("faa-nasr-csv-2025-03-20/DP_APT.csv", "NOT ASSIGNED,PAE");
    const std::string elevations = "vrs-standing-data-airports-2026-08-19/airports-US.csv";
    const int badElevation = Append(elevations, "0S9,high");
    ASSERT_TRUE(Import(log, error)) << error;

    const auto at = [](const std::string& file, int line) { return file + " line " + std::to_string(line) + ": "; };
    for (const std::string& told :
         {at(lid, noPosition) + "ZZ1: no position", at(lid, unknownKind) + "ZZ2: unknown kind \"Q\"",
          at(navaids, badFrequency) + "ZZV: bad frequency", at(navaids, shortRow) + "4 fields",
          at("faa-nasr-positions-2025-spring/positions.csv", badPosition) + "bad position",
          at(departures, noCode) + "a procedure without a computer code"})
        EXPECT_EQ(Lines(log, told), 1) << told << "\n" << log;
    EXPECT_EQ(Lines(log, "skipped "), skippedBefore + 6);
    EXPECT_EQ(Lines(log, "rows left out: " + std::to_string(skippedBefore + 6)), 1);
    // A field that is no number is told, and its record goes on without it.
    EXPECT_EQ(Lines(log, "not a number: " + at(elevations, badElevation) + "AltitudeFeet \"high\""), 1) << log;
    EXPECT_EQ(Lines(log, "fields not read as numbers: "), 1);
    // The good rows are all there.
    EXPECT_EQ(AirportCount(), airportsBefore);
    EXPECT_EQ(Records(log, "sids.csv"), departuresBefore);
}

TEST_F(NavDataImporterTest, FrequenciesOfTheKindsTheCommFileNamesAreKept)
{
    std::string log, error;
    ASSERT_TRUE(Import(log, error)) << error;
    const int before = Records(log, "comms.csv");

    const std::string frequencies = "ourairports-2026-08-22/airport-frequencies.csv";
    Append(frequencies, "KBLI,GCA,123.4");   // the comm file's own names of kinds
    Append(frequencies, "KBLI,RFSS,122.2");
    const int unknown = Append(frequencies, "KBLI,XYZ,122.3");
    ASSERT_TRUE(Import(log, error)) << error;
    EXPECT_EQ(Records(log, "comms.csv"), before + 2) << log;
    EXPECT_EQ(Lines(log, frequencies + " line " + std::to_string(unknown) + ": BLI: unknown kind \"XYZ\""), 1) << log;
}

TEST_F(NavDataImporterTest, AnApproachAndDepartureFrequencyIsListedAsEach)
{
    // Seattle's source row is "KSEA,A/D,119.2", Orcas Island's
    // "KORS,WHIDBEY  APP/DEP,118.2"; Bellingham's gets its own approach
    // beside its approach/departure.
    Append("ourairports-2026-08-22/airport-frequencies.csv", "KBLI,APP,124.0");
    std::string log, error;
    ASSERT_TRUE(Import(log, error)) << error;
    const std::string out = (root / "out").string() + "/";
    const CDataFileAccess access(out);
    const CCommList comms(out, false, &access);
    constexpr int kApproach = CCommItem::kApproach, kDeparture = CCommItem::kDeparture;
    constexpr int kApproachDeparture = 16;  // the comm file's "AD", which no page lists
    const struct {
        const char* airport;
        int kind;
        const char* frequencies;
    } cases[] = {
        {"KSEA", kApproach, "119.2"},       {"KSEA", kDeparture, "119.2"}, {"KSEA", kApproachDeparture, ""},
        {"KBLI", kApproach, "132.7 124.0"}, {"KBLI", kDeparture, "132.7"},
        {"KORS", kApproach, "118.2"},       {"KORS", kDeparture, "118.2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(comms.FormatFrequencies(c.airport, c.kind), c.frequencies) << c.airport << " kind " << c.kind;
}

// The sources lack the FAA's use code: the location identifier tells it, four
// characters for a private-use field, three for a public-use one, so the
// airport filters ("Public Only") act on the data. Sea-Tac is kept under its
// ICAO identifier, yet public by its location identifier SEA.
TEST_F(NavDataImporterTest, AirportsWithPrivateUseIdentifiersAreMarkedPrivate)
{
    std::string log, error;
    ASSERT_TRUE(Import(log, error)) << error;
    const std::string out = (root / "out").string() + "/";
    const CDataFileAccess access(out);
    const CAirportList airports(out, &access);
    const struct {
        const char* lid;
        bool privateUse;
    } cases[] = {{"SEA", false}, {"S50", false}, {"74S", false}, {"2WA5", true}, {"00WA", true}};
    for (const auto& c : cases) {
        int found = CNavInfoData::kNoRecord;
        for (int record = 0; record < airports.GetRecordCount(); ++record)
            if (airports.GetLocationIdent(record) == c.lid)
                found = record;
        ASSERT_NE(found, CNavInfoData::kNoRecord) << c.lid;
        EXPECT_EQ((airports.GetAirportType(found) & CAirportList::kPrivate) != 0, c.privateUse) << c.lid;
    }
}

TEST_F(NavDataImporterTest, AFailedImportLeavesTheOutputAsItWas)
{
    WriteWholeFile(root / "out/US/Nav/airport.dat", "the old set");
    WriteWholeFile(root / "out/pilot.txt", "not the importer's");
    std::string log, error;

    // A source without a column the importer reads.
    std::ofstream(root / "sources/faa-nasr-csv-2025-03-20/FIX_CHRT.csv") << "FIX\nALKIA\n";
    EXPECT_FALSE(Import(log, error));
    EXPECT_NE(error.find("FIX_ID"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(root / "out/US/Nav/airport.dat"), "the old set");
    EXPECT_FALSE(fs::exists(root / "out.partial"));
    EXPECT_FALSE(fs::exists(root / "out.import"));

    // A move into place that fails half-way (a file where the set wants a
    // folder) puts back the files it had already replaced.
    fs::copy(kSources / "faa-nasr-csv-2025-03-20/FIX_CHRT.csv", root / "sources/faa-nasr-csv-2025-03-20/FIX_CHRT.csv",
             fs::copy_options::overwrite_existing);
    WriteWholeFile(root / "out/US/US", "in the way");
    EXPECT_FALSE(Import(log, error));
    EXPECT_EQ(ReadWholeFile(root / "out/US/Nav/airport.dat"), "the old set");
    EXPECT_FALSE(fs::exists(root / "out/US/Nav/airport.dat.old"));
    EXPECT_FALSE(fs::exists(root / "out/US/Nav/vor.dat"));
    EXPECT_FALSE(fs::exists(root / "out.partial"));

    // A whole import replaces the set's files and keeps the others.
    fs::remove(root / "out/US/US");
    ASSERT_TRUE(Import(log, error)) << error;
    EXPECT_FALSE(fs::exists(root / "out/US/Nav/airport.dat.old"));
    EXPECT_EQ(ReadWholeFile(root / "out/pilot.txt"), "not the importer's");
    const std::string out = (root / "out").string() + "/";
    const CDataFileAccess access(out);
    const CVORList vors(out, &access);
    EXPECT_GT(vors.GetRecordCount(), 0);
    EXPECT_FALSE(fs::exists(root / "out.partial"));

    // An output named with a trailing separator, new or not, is written the same.
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(Import(log, error, "fresh/")) << error;
        EXPECT_TRUE(fs::exists(root / "fresh/US/Nav/airport.dat"));
        EXPECT_FALSE(fs::exists(root / "fresh/.partial"));
        EXPECT_FALSE(fs::exists(root / "fresh/.import"));
    }
}

} // namespace
