// Reports of a trip over the sample data set, written to the reports folder
// and read back by real PDF tools when they are installed.

#include "QzPaths.h"
#include "ReportTestSupport.h"
#include "PdfTools.h"

#include "AirportList.h"
#include "DataFileAccess.h"
#include "FileException.h"
#include "NavListGlobals.h"
#include "ReportFiles.h"
#include "TripFixture.h"
#include "VORList.h"

namespace {

class ReportFilesTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        aircraft.SetRegistration("N123AB");
        aircraft.SetClimbTAS(90);
        aircraft.SetROC(600);
        aircraft.SetClimbFuelFlow(12);
        aircraft.SetTAS(120);
        aircraft.SetAltitude(4500);
        aircraft.SetFuelFlow(10);
        aircraft.SetDescendTAS(120);
        aircraft.SetROD(500);
        aircraft.SetDescendFuelFlow(8);
        aircraft.SetStartupFuel(1.5);
        aircraft.SetFuelOnBoard(40);
    }

    // KSEA to KPAE by the SEA and PAE VORs, points taken from the sample set.
    std::unique_ptr<CEntireRouteList> SampleTrip()
    {
        const std::string root = std::string(qz::SourceDir()) + "/data/";
        const CDataFileAccess access(root);
        const CAirportList airports(root, &access);
        vorList = std::make_unique<CVORList>(root, &access);
        const CVORList& vors = *vorList;
        auto trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        trip->SetClock(FixedClock);
        trip->SetAircraft(&aircraft);
        CRouteList* leg = trip->GetLegAt(0);
        for (CWaypoint* point : {airports.FindExact("KSEA"), vors.FindExact("SEA"), vors.FindExact("PAE"),
                                 airports.FindExact("KPAE")}) {
            EXPECT_NE(point, nullptr);
            if (point)
                leg->Add(point);
        }
        leg->SetAltitude(4500, false);
        return trip;
    }

    std::string ExpectedName(const std::string& kind) const
    {
        const std::time_t now = FixedClock();
        std::tm local{};
        localtime_r(&now, &local);
        char name[64];
        std::snprintf(name, sizeof name, "%s%04d%02d%02d%02d%02d%02d.pdf", kind.c_str(), local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
        return name;
    }

    void TearDown() override
    {
        theVORList = nullptr;
        ReportTest::TearDown();
    }

    CAircraft aircraft;
    std::unique_ptr<CVORList> vorList;
};

TEST_F(ReportFilesTest, FlightLogOfTheSampleTripRendersItsTable)
{
    auto trip = SampleTrip();
    theVORList = vorList.get();
    const std::string documents = PathOf("docs") + "/";
    const std::string path = CReportFiles(documents, FixedClock).WriteFlightLog(*trip, pilot, nullptr);
    EXPECT_EQ(path, documents + "Reports/" + ExpectedName("FL"));
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string file = ReadWholeFile(path);
    EXPECT_NE(file.find("(SEATTLE-TACOMA INTL) Tj"), std::string::npos);
    EXPECT_NE(file.find("(116.8) Tj"), std::string::npos);

    CheckWithQpdf(m_folder, path);
    const RenderedPage page = RenderPage(m_folder, path, 1);
    if (!page.IsValid()) {
        GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
    }
    EXPECT_GT(page.InkedPixels(), 2000) << "blank page";
    // The point column's box: its edges at x 40 and 170 from y 720 down.
    for (int y : {715, 700, 685}) {
        EXPECT_GT(page.DarknessNear(40, y), 100) << y;
        EXPECT_GT(page.DarknessNear(170, y), 100) << y;
        EXPECT_LT(page.DarknessNear(30, y), 20) << "left of the table at " << y;
    }
    // The first point row's lower edge, and the table's right edge at the
    // ground-speed column.
    EXPECT_GT(page.DarknessNear(100, 680), 100);
    EXPECT_GT(page.DarknessNear(580, 690), 100);
    EXPECT_LT(page.DarknessNear(595, 690), 20);
}

TEST_F(ReportFilesTest, FlightPlanHasAFormPagePerLeg)
{
    auto trip = SampleTrip();
    // And back: a second leg from the first one's destination.
    CRouteList* first = trip->GetLegAt(0);
    CRouteList* back = trip->GetLegAt(1);
    for (int index : {first->GetSize() - 1, 0}) {
        auto* point = new CWaypoint;
        point->CopyFrom(*first->GetPointAt(index));
        back->Add(point);
    }
    ASSERT_EQ(trip->GetSize(), 2);
    const std::string documents = PathOf("docs") + "/";
    const std::string path = CReportFiles(documents, FixedClock).WriteFlightPlan(*trip, pilot, nullptr);
    EXPECT_EQ(path, documents + "Reports/" + ExpectedName("FP"));
    const std::string file = ReadWholeFile(path);
    EXPECT_NE(file.find("/Count 2\r\n"), std::string::npos);
    EXPECT_NE(file.find("(Page 2) Tj"), std::string::npos);
    EXPECT_NE(file.find("(Prepared for Jane Doe on May 0"), std::string::npos);

    CheckWithQpdf(m_folder, path);
    const RenderedPage page = RenderPage(m_folder, path, 1);
    if (!page.IsValid()) {
        GTEST_SKIP() << "pdftoppm is not installed; the page is not rendered";
    }
    // The grey band of the FAA's boxes and the white form below it.
    EXPECT_NEAR(page.Darkness(300, 711), 64, 8);
    EXPECT_LT(page.Darkness(300, 600), 20);
}

// The footer names the pilot the report is for; a pilot with no name yet
// (the one a first start makes) leaves the footer without a name rather
// than "Prepared for  on".
TEST_F(ReportFilesTest, EveryReportsFooterNamesThePilotOrNobody)
{
    struct SCase {
        const char* first;
        const char* last;
        const char* footer;
    };
    const SCase cases[] = {
        {"Jane", "Doe", "(Prepared for Jane Doe on May 0"},
        {"", "Doe", "(Prepared for Doe on May 0"},
        {"Jane", "", "(Prepared for Jane on May 0"},
        {"", "", "(Prepared on May 0"},
    };
    auto trip = SampleTrip();
    const std::string documents = PathOf("docs") + "/";
    for (const SCase& c : cases) {
        pilot.SetFirstName(c.first);
        pilot.SetLastName(c.last);
        CReportFiles files(documents, FixedClock);
        for (const std::string& path : {files.WriteFlightPlan(*trip, pilot, nullptr),
                                        files.WriteFlightLog(*trip, pilot, nullptr),
                                        files.WriteWeightBalance(*trip, pilot, nullptr)}) {
            EXPECT_NE(ReadWholeFile(path).find(c.footer), std::string::npos)
                << path << " for \"" << c.first << "\" \"" << c.last << "\"";
        }
    }
}

TEST_F(ReportFilesTest, AReportThatCannotBeWrittenThrows)
{
    std::ofstream(PathOf("docs")) << "a file where the folder should be";
    auto trip = SampleTrip();
    EXPECT_THROW(CReportFiles(PathOf("docs") + "/", FixedClock).WriteFlightLog(*trip, pilot, nullptr),
                 CFileException);
}

} // namespace
