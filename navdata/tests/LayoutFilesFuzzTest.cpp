// Random edits of valid obstacle, airway and airspace files: a list either
// takes the file or reads it as missing with one log line, and whatever it
// takes answers every query within its records. Seeds are fixed so a failure
// repeats.

#include "AirspaceFileWriter.h"
#include "AirwayFileWriter.h"
#include "AirwaySegmentPoint.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "MutationRounds.h"
#include "NavLayoutTestSupport.h"
#include "ObstacleFileWriter.h"

#include <random>

namespace {

class LayoutFilesFuzz : public NavLayoutTest {
protected:
    // One to three edits: a byte set, a byte inserted, or the rest cut off.
    Bytes Mutate(Bytes bytes)
    {
        for (unsigned edits = 1 + m_random() % 3; edits > 0 && !bytes.empty(); --edits) {
            const size_t at = m_random() % bytes.size();
            const auto byte = static_cast<unsigned char>(m_random() % 4 ? m_random() : (m_random() % 2 ? 0xFF : 0));
            switch (m_random() % 3) {
            case 0: bytes[at] = byte; break;
            case 1: bytes.insert(bytes.begin() + static_cast<long>(at), byte); break;
            default: bytes.resize(at); break;
            }
        }
        return bytes;
    }

    // Writes rounds of edits of the seed as fileName, opens each with open,
    // checks the log, and hands the list to query; returns how many loaded.
    template <typename Open, typename Query>
    int Run(const std::string& fileName, const Bytes& seed, const Open& open, const Query& query)
    {
        int loaded = 0;
        for (int round = 0; round < MutationRounds(1500); ++round) {
            ClearLog();
            WriteNav(fileName, Mutate(seed));
            auto list = open();
            const size_t added = LogLines().size();
            EXPECT_LE(added, 1u) << fileName << " round " << round;
            if (added == 0)
                ++loaded;
            query(*list);
        }
        return loaded;
    }

    std::mt19937 m_random{23};
};

const CChartRect kWorld(-180, 180, 90, -90);

TEST_F(LayoutFilesFuzz, Obstacles)
{
    const Bytes seed = ObstacleFileBytes(0, 1, {{10, -100, 1, 1}, {20, -101, 2, 2}, {30, -102, 3, 3}});
    const int loaded = Run(
        "dof.dat", seed, [&] { return std::make_unique<COBSList>(DataRoot(), access.get()); },
        [](const COBSList& list) {
            for (int r = list.FindLatitudeIndex(-90); r <= list.GetCount(); ++r) {
                list.SelectRecord(r);
                list.GetPosition();
                list.GetHeightValue();
            }
        });
    EXPECT_GT(loaded, 0);
}

TEST_F(LayoutFilesFuzz, Airways)
{
    const Bytes seed = AirwayFileBytes(0, 1, {{"V004", 1, 40, -100, 41, -100, 1, 0, 3000},
                                              {"J100", 2, 41, -100, 42, -99, 0, 1, 18000}});
    const int loaded = Run(
        "airway.dat", seed, [&] { return std::make_unique<CAirwayList>(DataRoot(), access.get()); },
        [](const CAirwayList& list) {
            for (int s = 0; s <= list.GetSegmentCount(); ++s)
                list.GetAirwayName(s);
            list.FindSegmentsOfAirway("V4");
            SafeDeleteList(list.GetPointsInRect(kWorld, 1));
            for (int e = 0; e <= list.GetSegmentPointCount(); ++e)
                if (const SAirwaySegmentEnd* end = list.GetSegmentPointAt(e)) {
                    const CChartPoint at(end->latitude, end->longitude);
                    SafeDeleteList(list.GetNeighbours(at, 1, -1));
                    list.FindSegmentPointsAt(at, 0);
                }
        });
    EXPECT_GT(loaded, 0);
}

TEST_F(LayoutFilesFuzz, Airspace)
{
    const std::vector<SAirspaceSource> airspaces = {
        {5, "R-1", 0, 100, "MSL", {{1, 1}, {1, 2}, {2, 2}, {1, 1}}},
        {4, "D", 0, 100, "", {{3, 3}, {3, 4}, {3, 3}}},
    };
    const auto draw = [](CAirspaceList& list, int count, const auto& point) {
        list.GetDrawingBuffer().Fill(
            count, [&](int i) { return SDrawingPoint{static_cast<std::int32_t>(point(i).GetLatitude()), 0}; });
    };
    const int suas = Run(
        "suas.dat", AirspaceFileBytes(0, 1, airspaces, EAirspacePoints::Degrees),
        [&] { return std::make_unique<CSUASList>(DataRoot(), access.get()); },
        [&](CSUASList& list) {
            for (int r = 0; r <= list.GetCount(); ++r) {
                list.GetShape(r);
                if (const SAirspaceRecord* record = list.SelectRecord(r))
                    draw(list, record->pointCount, [&](int i) { return list.GetBoundaryPoint(i); });
            }
        });
    const int term = Run(
        "term.dat", AirspaceFileBytes(0, 1, airspaces, EAirspacePoints::MicroDegrees),
        [&] { return std::make_unique<CTermList>(DataRoot(), access.get()); },
        [&](CTermList& list) {
            for (int r = 0; r <= list.GetCount(); ++r)
                draw(list, list.SelectRecord(r).pointCount, [&](int i) { return list.GetBoundaryPoint(i); });
            for (int p = 0; p <= list.GetPointCount(); ++p)
                list.GetPointAt(p);
        });
    EXPECT_GT(suas, 0);
    EXPECT_GT(term, 0);
}

} // namespace
