// The trip kit's airport lookup over a small airport file: one match is
// taken, several are left to choose from, and only no match at all in
// either form of the identifier finds nothing.

#include "AirportList.h"
#include "AirportLookup.h"
#include "NavFilesFixture.h"
#include "Waypoint.h"

#include <vector>

namespace {

class AirportLookupTest : public NavFilesTest {};

std::vector<std::string> Idents(const std::vector<std::unique_ptr<CWaypoint>>& points)
{
    std::vector<std::string> idents;
    for (const auto& point : points)
        idents.push_back(point->GetIdent());
    return idents;
}

TEST_F(AirportLookupTest, TakesASingleMatchAndLeavesSeveralToChoose)
{
    WriteAirports("icao,ident,name,fourth,lat,lon,elevation,magvar,runway,flags\n"
                  "KSEA,SEA,SEATTLE-TACOMA INTL,SEATTLE,47.45,-122.31,433,16,11900,3\n"
                  ",SEAV,SEAVIEW,SEAVIEW,47.0,-123.0,10,16,2000,2\n"
                  ",XY,XYZ FIELD,SOMEWHERE,46.0,-121.0,100,16,3000,2\n"
                  ",XZ,NEW XYZ,ELSEWHERE,46.5,-121.5,100,16,3000,2\n");
    const CAirportList airports(DataRoot(), m_access.get());
    const struct {
        const char* typed;
        const char* taken;
        std::vector<std::string> candidates;
    } cases[] = {
        // The exact "SEA" before the names that hold it.
        {"sea", "KSEA", {}},
        {"SEAVIEW", "SEAV", {}},
        {"XYZ", "", {"XZ", "XY"}},
        // Nothing for "KXYZ" itself, several for "XYZ": a choice, not "none".
        {"KXYZ", "", {"XZ", "XY"}},
        {"ZZZZ", "", {}},
    };
    for (const auto& c : cases) {
        const SAirportLookup found = LookUpAirport(airports, c.typed);
        EXPECT_EQ(found.taken ? found.taken->GetIdent() : "", c.taken) << c.typed;
        EXPECT_EQ(Idents(found.candidates), c.candidates) << c.typed;
    }
}

} // namespace
