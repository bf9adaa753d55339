#include "ExactNameIndex.h"
#include "NameEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A run that is one entry listing one record carries that record, so that
// the look-up of an identifier reads nothing of the name list; every other
// run (several entries, several or no records, a text too long to be held
// in the slot) carries none and is read from its entries.
TEST(ExactNameIndex, ARunOfOneEntryListingOneRecordCarriesThatRecord)
{
    struct Entry {
        std::string text;
        std::vector<DWORD> records;
    };
    const std::vector<Entry> entries = {
        {"ALPHA", {4}},        {"ALPHA", {7}},  {"BRAVO", {2, 9}}, {"CHARLIE", {}},
        {"DELTA", {0}},        {"ECHO", {3}},   {"ECHO", {3}},     {"SEATTLE TACOMA", {12, 13}},
        {"SEATTLE TACOMA INTL", {11}},
    };
    CNameEntries names;
    for (size_t i = 0; i < entries.size(); ++i) {
        names.Add(entries[i].text);
        for (const DWORD record : entries[i].records)
            names.AddNumber(i, record);
    }
    CExactNameIndex index;
    index.Build(names);

    struct Case {
        const char* text;
        int first;
        int count;
        std::int32_t onlyRecord;
    };
    constexpr int kNone = CExactNameIndex::kNotFound;
    const Case cases[] = {
        {"ALPHA", 0, 2, kNone},  // two entries of one record each
        {"BRAVO", 2, 1, kNone},  // one entry of two records
        {"CHARLIE", 3, 1, kNone},  // one entry of none
        {"DELTA", 4, 1, 0},  // record 0 is a record like any other
        {"ECHO", 5, 2, kNone},
        {"SEATTLE TACOMA INTL", 8, 1, 11},  // longer than a slot holds
        {"SEATTLE TACOMA", 7, 1, kNone},
        {"FOXTROT", kNone, 0, kNone},
        {"DELT", kNone, 0, kNone},
    };
    ASSERT_TRUE(names.IsSorted());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CExactNameIndex::SRun run = index.FindRun(c.text);
        EXPECT_EQ(run.first, c.first);
        EXPECT_EQ(run.count, c.count);
        EXPECT_EQ(run.onlyRecord, c.onlyRecord);
    }
}

} // namespace
