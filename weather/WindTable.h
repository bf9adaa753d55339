#pragma once
// The winds list's table: the stations of a forecast in station order, with
// the wind at each of the eleven levels as "090 @ 25" (empty when calm).

#include <array>
#include <string>
#include <vector>

class CWindsList;

struct SWindRow {
    static constexpr int kLevelCount = 11;
    std::string station;
    std::array<std::string, kLevelCount> cells;
};

class CWindTable {
public:
    static const std::array<int, SWindRow::kLevelCount> kLevelsFt;
    static const std::array<const char*, SWindRow::kLevelCount + 1> kHeaders;

    // "%03d @ %d", or empty when both are 0.
    static std::string CellText(int direction, int speedKt);
    static std::vector<SWindRow> Rows(const CWindsList& forecast);
};
