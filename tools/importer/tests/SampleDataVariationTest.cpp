// The magnetic variation in the data set of data/: every airport and NDB
// has the World Magnetic Model's for the set's date, whatever its FAA record
// says; a VOR keeps its station's declination for its radials.

#include "AirportList.h"
#include "ChartPoint.h"
#include "DataFileAccess.h"
#include "ImportContext.h"
#include "MagneticModel.h"
#include "NDBList.h"
#include "QzPaths.h"
#include "VORList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

// The records of a list whose variation is not the model's, the first few named.
template <class List>
std::string RecordsOffTheModel(const List& list, const CMagneticModel& model, int& count)
{
    std::string named;
    count = 0;
    for (int record = 0; record < list.GetRecordCount(); ++record) {
        const CChartPoint place = list.GetRecordPosition(record);
        const int expected = static_cast<int>(
            std::lround(model.Declination(place.GetLatitude(), place.GetLongitude(), kMagneticYear)));
        if (list.GetMagVar(record) == expected)
            continue;
        if (++count <= 5)
            named += " " + list.GetIdent(record) + " " + std::to_string(list.GetMagVar(record)) + " for " +
                     std::to_string(expected);
    }
    return named;
}

TEST(SampleDataVariation, AirportsAndNdbsHaveTheModelsVariationAndVorsTheirDeclination)
{
    CMagneticModel model;
    std::string error;
    ASSERT_TRUE(model.Load(std::string(qz::SourceDir()) + "/tools/sources/wmm2025/WMM2025.COF", error)) << error;
    const CDataFileAccess access(kDataRoot);
    const CAirportList airports(kDataRoot, &access);
    const CNDBList ndbs(kDataRoot, &access);
    ASSERT_GT(airports.GetRecordCount(), 500);
    ASSERT_GT(ndbs.GetRecordCount(), 5);
    int off = 0;
    EXPECT_EQ(RecordsOffTheModel(airports, model, off), "");
    EXPECT_EQ(off, 0);
    EXPECT_EQ(RecordsOffTheModel(ndbs, model, off), "");
    EXPECT_EQ(off, 0);

    // Ephrata's radials are aligned to 21 E, six degrees off today's.
    const CVORList vors(kDataRoot, &access);
    const int ephrata = vors.FindRecordAt(CChartPoint(47.37791888, -119.42400388));
    ASSERT_GE(ephrata, 0);
    EXPECT_EQ(vors.GetIdent(ephrata), "EPH");
    EXPECT_EQ(vors.GetMagVar(ephrata), 21);
}

} // namespace
