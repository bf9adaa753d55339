#include "PpmTables.h"

namespace {

SPpmTables BuildTables()
{
    SPpmTables t{};

    // Size classes grow by 1 unit four times, by 2 four times, by 3 four
    // times, then by 4 up to 128 units.
    unsigned units = 0;
    for (unsigned i = 0; i < kPpmUnitClasses; ++i) {
        const unsigned step = i >= 12 ? 4 : (i >> 2) + 1;
        for (unsigned k = 0; k < step; ++k)
            t.unitsToIndex[units++] = std::uint8_t(i);
        t.indexToUnits[i] = std::uint8_t(units);
    }

    t.countToBinIndex[0] = 0;
    t.countToBinIndex[1] = 2;
    for (unsigned i = 2; i < 11; ++i)
        t.countToBinIndex[i] = 4;
    for (unsigned i = 11; i < 256; ++i)
        t.countToBinIndex[i] = 6;

    // Rows 0 to 4 take one count each; row r (from 5 on) takes r - 4 counts.
    unsigned row = 0;
    unsigned left = 1;
    for (unsigned i = 0; i < 260; ++i) {
        t.countToIndex[i] = std::uint8_t(row);
        if (i < 4) {
            ++row;
        } else if (--left == 0) {
            ++row;
            left = row - 4;
        }
    }

    t.dummySee.shift = kPpmPeriodBits;
    t.dummySee.summ = 0;
    t.dummySee.count = 64;
    return t;
}

} // namespace

unsigned SPpmSee::TakeMean()
{
    const unsigned mean = summ >> shift;
    summ = std::uint16_t(summ - mean);
    return mean + (mean == 0);
}

void SPpmSee::Update()
{
    if (shift < kPpmPeriodBits && --count == 0) {
        summ = std::uint16_t(summ << 1);
        count = std::uint8_t(3 << shift++);
    }
}

const SPpmTables& PpmTables()
{
    static const SPpmTables tables = BuildTables();
    return tables;
}

void PpmTablesInit()
{
    PpmTables();
}
