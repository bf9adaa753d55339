#include "GarminCapabilityTable.h"

namespace GarminCapabilityTable {

namespace {

constexpr std::int16_t kAnyVersion = -1;

struct SRow {
    std::uint16_t productId;
    std::int16_t versionBelow;  // the row applies below this version, or kAnyVersion
    std::uint16_t link;         // 1 or 2
};

// In search order: the first row that applies wins, so the version-bounded
// rows of a product come before its open row.
constexpr SRow kRows[] = {
    {7, kAnyVersion, 1},   {13, kAnyVersion, 1},  {14, kAnyVersion, 1},  {15, kAnyVersion, 1},
    {18, kAnyVersion, 1},  {20, kAnyVersion, 2},  {22, kAnyVersion, 1},  {23, kAnyVersion, 1},
    {24, kAnyVersion, 1},  {25, kAnyVersion, 1},  {29, 400, 1},          {29, kAnyVersion, 1},
    {31, kAnyVersion, 1},  {33, kAnyVersion, 2},  {34, kAnyVersion, 2},  {35, kAnyVersion, 1},
    {36, 300, 1},          {36, kAnyVersion, 1},  {39, kAnyVersion, 1},  {41, kAnyVersion, 1},
    {42, kAnyVersion, 1},  {44, kAnyVersion, 1},  {45, kAnyVersion, 1},  {47, kAnyVersion, 1},
    {48, kAnyVersion, 1},  {49, kAnyVersion, 1},  {50, kAnyVersion, 1},  {52, kAnyVersion, 2},
    {53, kAnyVersion, 1},  {55, kAnyVersion, 1},  {56, kAnyVersion, 1},  {59, kAnyVersion, 1},
    {61, kAnyVersion, 1},  {62, kAnyVersion, 1},  {64, kAnyVersion, 2},  {71, kAnyVersion, 1},
    {72, kAnyVersion, 1},  {73, kAnyVersion, 1},  {74, kAnyVersion, 1},  {76, kAnyVersion, 1},
    {77, 301, 1},          {77, 350, 1},          {77, 361, 1},          {77, kAnyVersion, 1},
    {87, kAnyVersion, 1},  {88, kAnyVersion, 1},  {95, kAnyVersion, 1},  {96, kAnyVersion, 1},
    {97, kAnyVersion, 1},  {98, kAnyVersion, 2},  {100, kAnyVersion, 1}, {105, kAnyVersion, 1},
    {106, kAnyVersion, 1}, {112, kAnyVersion, 1},
};

// Device command protocol A010 travels here as A008, and A011 as A009.
constexpr std::uint16_t kCommandProtocolOfLink[] = {0, 8, 9};

} // namespace

std::vector<SGarminProtocolEntry> Find(std::uint16_t productId, std::int16_t softwareVersion)
{
    for (const SRow& row : kRows) {
        if (row.productId != productId)
            continue;
        if (row.versionBelow != kAnyVersion && softwareVersion >= row.versionBelow)
            continue;
        return {{'L', row.link}, {'A', kCommandProtocolOfLink[row.link]}};
    }
    return {};
}

} // namespace GarminCapabilityTable
