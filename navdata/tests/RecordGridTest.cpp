#include "RecordGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

struct SPosition {
    std::int32_t latitude;
    std::int32_t longitude;
};

// Records scattered over a few neighbouring cells and the poles and the
// antimeridian, several to a cell, in no order of cell.
std::vector<SPosition> ScatteredPositions()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<std::int32_t> offset(-400000, 400000);
    std::vector<SPosition> positions;
    for (int i = 0; i < 300; ++i)
        positions.push_back({47000000 + offset(random), -122000000 + offset(random)});
    positions.push_back({90000000, 180000000});
    positions.push_back({-90000000, -180000000});
    positions.push_back({47100000, -121900000});
    return positions;
}

// The records within the edges (south, north, west, east), by number: by a
// full scan, and through the grid.
std::vector<DWORD> InsideByScan(const std::vector<SPosition>& positions, const std::int32_t (&box)[4])
{
    std::vector<DWORD> inside;
    for (size_t r = 0; r < positions.size(); ++r)
        if (positions[r].latitude >= box[0] && positions[r].latitude <= box[1] && positions[r].longitude >= box[2] &&
            positions[r].longitude <= box[3])
            inside.push_back(DWORD(r));
    return inside;
}

std::vector<DWORD> InsideByGrid(const CRecordGrid& grid, const std::int32_t (&box)[4])
{
    std::vector<DWORD> inside;
    grid.CollectInside(box[0], box[1], box[2], box[3], inside);
    std::sort(inside.begin(), inside.end());
    return inside;
}

// The records come out by cell and by number within a cell whatever order
// they are given in.
void ExpectRecordsByCellAndByNumberWithinACell(const std::vector<SPosition>& positions)
{
    CRecordGrid grid;
    grid.Build(int(positions.size()), [&](int r, std::int32_t& latitude, std::int32_t& longitude) {
        latitude = positions[size_t(r)].latitude;
        longitude = positions[size_t(r)].longitude;
    });

    std::vector<DWORD> found;
    grid.CollectInside(-90000000, 90000000, -180000000, 180000000, found);

    const auto cellOf = [&](DWORD r) {
        const SPosition& p = positions[r];
        return std::pair(CRecordGrid::Row(p.latitude), CRecordGrid::Column(p.longitude));
    };
    std::vector<DWORD> expected(positions.size());
    for (size_t r = 0; r < expected.size(); ++r)
        expected[r] = DWORD(r);
    std::stable_sort(expected.begin(), expected.end(), [&](DWORD a, DWORD b) { return cellOf(a) < cellOf(b); });
    EXPECT_EQ(found, expected);

    // One cell's records, and a ring, come from the same order.
    const int row = CRecordGrid::Row(47100000), column = CRecordGrid::Column(-121900000);
    CRecordGrid::Places places;
    grid.CollectRing(row, column, 0, places);
    std::vector<DWORD> cell;
    for (const CRecordGrid::SPlace& place : places)
        cell.push_back(place.record);
    std::vector<DWORD> expectedCell;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(expectedCell),
                 [&](DWORD r) { return cellOf(r) == std::pair(row, column); });
    ASSERT_FALSE(expectedCell.empty());
    EXPECT_EQ(cell, expectedCell);
}

TEST(RecordGridTest, HandsOutRecordsByCellAndByNumberWithinACell)
{
    std::vector<SPosition> positions = ScatteredPositions();
    ExpectRecordsByCellAndByNumberWithinACell(positions);
    // By latitude, as a navigation list holds them.
    std::stable_sort(positions.begin(), positions.end(),
                     [](const SPosition& a, const SPosition& b) { return a.latitude < b.latitude; });
    ExpectRecordsByCellAndByNumberWithinACell(positions);
}

TEST(RecordGridTest, InsideHandsOutTheRecordsWithinTheEdgesAndNoOthers)
{
    const std::vector<SPosition> positions = ScatteredPositions();
    CRecordGrid grid;
    grid.Build(int(positions.size()), [&](int r, std::int32_t& latitude, std::int32_t& longitude) {
        latitude = positions[size_t(r)].latitude;
        longitude = positions[size_t(r)].longitude;
    });
    // Edges on records, on cell edges, between them, and round the globe.
    const std::int32_t p = positions[5].latitude, q = positions[5].longitude;
    const std::int32_t boxes[][4] = {{p, p, q, q},
                                     {p - 1, p + 1, q - 1, q + 1},
                                     {p + 1, p + 200000, q - 200000, q - 1},
                                     {46750000, 47250000, -122250000, -121750000},
                                     {46750001, 47249999, -122249999, -121750001},
                                     {-90000000, 90000000, -180000000, 180000000},
                                     {90000000, 90000000, 180000000, 180000000},
                                     {p, p - 1, q, q}};
    for (const auto& box : boxes) {
        EXPECT_EQ(InsideByGrid(grid, box), InsideByScan(positions, box))
            << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
    }
}

// A grid read row by row only over the columns each row holds records in:
// clusters far apart in the same rows (both sides of the antimeridian, and
// the middle), rows of one record, and empty rows between them. Boxes that
// end short of a row's first column, past its last, or fall between two
// clusters find what a full scan finds.
TEST(RecordGridTest, InsideFindsWhatAFullScanFindsOverRowsOfAnySpan)
{
    std::mt19937 random(11);
    std::vector<SPosition> positions;
    const std::int32_t clusters[] = {-179900000, -120000000, 0, 120000000, 179900000};
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t middle = clusters[random() % std::size(clusters)];
        positions.push_back({std::int32_t(40000000 + std::int32_t(random() % 3000000)),
                             std::clamp<std::int32_t>(middle + std::int32_t(random() % 2000000) - 1000000,
                                                      -180000000, 180000000)});
    }
    positions.push_back({-45000000, 10000000});   // alone in its row
    positions.push_back({-46000000, -10000000});
    CRecordGrid grid;
    grid.Build(int(positions.size()), [&](int r, std::int32_t& latitude, std::int32_t& longitude) {
        latitude = positions[size_t(r)].latitude;
        longitude = positions[size_t(r)].longitude;
    });

    std::uniform_int_distribution<std::int32_t> latitude(-50000000, 45000000), longitude(-180000000, 180000000),
        size(0, 4000000);
    for (int b = 0; b < 3000; ++b) {
        std::int32_t box[4] = {latitude(random), 0, longitude(random), 0};
        box[1] = box[0] + size(random);
        box[3] = std::min(box[2] + size(random), 180000000);
        if (b % 10 == 0)   // on cell edges
            for (std::int32_t& edge : box)
                edge -= edge % 250000;
        ASSERT_EQ(InsideByGrid(grid, box), InsideByScan(positions, box))
            << box[0] << " " << box[1] << " " << box[2] << " " << box[3];
    }
}

TEST(RecordGridTest, AnEmptyGridFindsNothing)
{
    CRecordGrid grid;
    grid.Build(0, [](int, std::int32_t&, std::int32_t&) {});
    std::vector<DWORD> found;
    grid.CollectInside(-90000000, 90000000, -180000000, 180000000, found);
    CRecordGrid::Places ring;
    grid.CollectRing(360, 720, 2, ring);
    EXPECT_TRUE(found.empty());
    EXPECT_TRUE(ring.empty());
}

} // namespace
