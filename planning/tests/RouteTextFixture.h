#pragma once
// A small installed navigation set for typed routes, procedures and
// rebuilds, written with the data-set writers and installed in the global
// lists for the length of a test.
//
// V004 runs east from VOR AAA (0, 0) by the fixes FIXB (0, 0.5, on a straight
// line), FIXC (0, 1) and FIXE (0.5, 1.5, after a turn at FIXC) to VOR DDD
// (0.5, 2). V010 crosses it at FIXC from VOR NNN (1, 1) to VOR SSS (-1, 1).
// Airports KDEP and KARR lie near the two ends of V004; the airport SAM lies
// beside AAA and the VOR SAM farther off. DUP is the ident of two VORs, one
// near the route and one in another region.

#include "AirportDetailWriter.h"
#include "AirportList.h"
#include "AirwayFileWriter.h"
#include "AirwayList.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "NDBList.h"
#include "RegistryProfile.h"
#include "RouteBuilder.h"
#include "RouteList.h"
#include "SidStarList.h"
#include "VORList.h"
#include "Waypoint.h"
#include "WPTList.h"

#include <memory>
#include <string>
#include <vector>

inline SAirwaySegmentSource AirwaySegment(const std::string& airway, double lat1, double lon1, double lat2,
                                          double lon2)
{
    return {airway, 1, lat1, lon1, lat2, lon2, 0, 0, 3000};
}

class RouteTextTest : public NavFilesTest {
protected:
    void SetUp() override
    {
        NavFilesTest::SetUp();
        SCatalogue catalogue;
        for (std::int32_t id : {116, 117, 118, 119, 122})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        catalogue.files.push_back({CSidStarList::kFolderFileId, 1, 1, 0, "Procedures", "Procedures", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        m_access = std::make_unique<CDataFileAccess>(Root());

        WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                      "KDEP,DEP,Departure,,-0.1,-0.3,100,7,5000,0\n"
                      "KARR,ARR,Arrival,,0.6,2.3,200,-4,5000,0\n"
                      "KSAM,SAM,Sam Field,,0,0.1,50,5,3000,0\n");
        WriteVORs("ident,name,lat,lon,class,magvar,mhz\n"
                  "AAA,Alpha,0,0,2,7,110.0\n"
                  "DDD,Delta,0.5,2,2,7,111.0\n"
                  "NNN,North,1,1,2,7,112.0\n"
                  "SSS,South,-1,1,2,7,113.0\n"
                  "SAM,Sam,0.8,0.8,2,7,114.0\n"
                  "DUP,Dup Near,0,3,2,7,115.0\n"
                  "DUP,Dup Far,40,-100,2,7,116.0\n");
        WriteNDBs("ident,name,lat,lon,magvar,khz\n"
                  "XY,Two Letters,0,0.2,7,300\n"
                  "NDX,Beacon,0.2,0.2,7,310\n");
        WriteFixes("ident,lat,lon\n"
                   "FIXB,0,0.5\n"
                   "FIXC,0,1\n"
                   "FIXE,0.5,1.5\n");
        WriteAirways({AirwaySegment("V004", 0, 0, 0, 0.5), AirwaySegment("V004", 0, 0.5, 0, 1),
                      AirwaySegment("V004", 0, 1, 0.5, 1.5), AirwaySegment("V004", 0.5, 1.5, 0.5, 2),
                      AirwaySegment("V010", 1, 1, 0, 1), AirwaySegment("V010", 0, 1, -1, 1)});
        // DEP1 leaves by AAA, FIXB and a fix the data does not hold; ARR1
        // arrives by FIXE and DDD.
        WriteProcedures("sid.dat", "airport,procedure,second,fix,lat,lon\n"
                                   "KDEP,DEP1,,AAA,0,0\n"
                                   "KDEP,DEP1,,FIXB,0,0.5\n"
                                   "KDEP,DEP1,,MISSA,0.1,0.7\n"
                                   "KDEP,DEP2,,FIXC,0,1\n");
        WriteProcedures("star.dat", "airport,procedure,second,fix,lat,lon\n"
                                    "KARR,ARR1,,FIXE,0.5,1.5\n"
                                    "KARR,ARR1,,DDD,0.5,2\n");

        airports = std::make_unique<CAirportList>(DataRoot(), m_access.get());
        vors = std::make_unique<CVORList>(DataRoot(), m_access.get());
        ndbs = std::make_unique<CNDBList>(DataRoot(), m_access.get());
        fixes = std::make_unique<CWPTList>(DataRoot(), m_access.get());
        airways = std::make_unique<CAirwayList>(DataRoot(), m_access.get());
        sids = std::make_unique<CSidStarList>(DataRoot(), "sid.dat", m_access.get());
        stars = std::make_unique<CSidStarList>(DataRoot(), "star.dat", m_access.get());
        ASSERT_EQ(airports->GetRecordCount(), 3);
        ASSERT_EQ(vors->GetRecordCount(), 7);
        ASSERT_EQ(airways->GetSegmentCount(), 6);
        ASSERT_EQ(sids->GetIndexCount(), 2);
        theAirportList = airports.get();
        theVORList = vors.get();
        theNDBList = ndbs.get();
        theWPTList = fixes.get();
        theAirwayList = airways.get();
        theSIDList = sids.get();
        theSTARList = stars.get();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        leg = std::make_unique<CRouteList>(*profile, nullptr);
        leg->SetAltitude(8000, false);
    }

    // A route builder a test installs goes with the test.
    void TearDown() override
    {
        theRouteBuilder = nullptr;
        leg.reset();
        theAirportList = nullptr;
        theVORList = nullptr;
        theNDBList = nullptr;
        theWPTList = nullptr;
        theAirwayList = nullptr;
        theSIDList = nullptr;
        theSTARList = nullptr;
        NavFilesTest::TearDown();
    }

    void WriteAirways(std::vector<SAirwaySegmentSource> segments)
    {
        WriteDataFile(At("Nav/airway.dat"), AirwayFileBytes(3, 612, std::move(segments)));
    }

    void WriteProcedures(const std::string& fileName, const std::string& csv)
    {
        SCsvTable table;
        std::string error;
        Bytes content;
        ASSERT_TRUE(ParseCsv(csv, table, error)) << error;
        ASSERT_TRUE(BuildAirportDetailFile("procedures", table, 0, 0, content, error)) << error;
        WriteDataFile(At("US/Vector/" + fileName), content);
    }

    // A leg point looked up by ident, as the lists make it.
    CWaypoint* Find(const std::string& ident) const { return CRouteList::FindPointByName(ident, nullptr, nullptr); }

    std::vector<std::string> LegIdents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < leg->GetSize(); ++i)
            idents.push_back(leg->GetPointAt(i)->GetIdent());
        return idents;
    }

    std::unique_ptr<CAirportList> airports;
    std::unique_ptr<CVORList> vors;
    std::unique_ptr<CNDBList> ndbs;
    std::unique_ptr<CWPTList> fixes;
    std::unique_ptr<CAirwayList> airways;
    std::unique_ptr<CSidStarList> sids;
    std::unique_ptr<CSidStarList> stars;
    std::unique_ptr<CRegistryProfile> profile;
    std::unique_ptr<CRouteList> leg;
};
