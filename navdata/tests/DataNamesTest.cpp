#include "DataNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using Numbers = CDataNames::RecordNumbers;

// Entries in byte order, upper-case copies in order too; "ALPHA" stands in
// two consecutive entries.
void Fill(CDataNames& names)
{
    const std::vector<std::pair<std::string, Numbers>> entries = {
        {"ALPHA", {0}}, {"ALPHA", {3}}, {"ALPS", {1}}, {"BRAVO", {2, 0}}, {"Bravo Lake", {4}}, {"CHARLIE", {5}},
    };
    names.Reserve(static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        names.AddName(entries[i].first);
        for (DWORD record : entries[i].second)
            names.AddRecordNumber(static_cast<int>(i), record);
    }
}

TEST(DataNames, SearchesFindEveryMatchingEntryInOrderWithoutRepeats)
{
    CDataNames names;
    Fill(names);

    enum Search { Exact, ExactUpper, Prefix, PrefixUpper, Containing };
    struct Case {
        Search search;
        const char* text;
        Numbers expected;
    };
    const Case cases[] = {
        {Exact, "ALPHA", {0, 3}},
        {Exact, "ALP", {}},
        {Exact, "bravo", {}},
        {Exact, "ZULU", {}},
        {Exact, "", {}},
        {ExactUpper, "bravo", {2, 0}},
        {ExactUpper, "Bravo Lake", {4}},
        {Prefix, "ALP", {0, 3, 1}},
        {Prefix, "B", {2, 0, 4}},
        {Prefix, "ALPHAS", {}},
        {Prefix, "", {0, 3, 1, 2, 4, 5}},
        {PrefixUpper, "alp", {0, 3, 1}},
        {PrefixUpper, "b", {2, 0, 4}},
        {Containing, "RAV", {2, 0, 4}},
        {Containing, "LAKE", {4}},
        {Containing, "lake", {}},       // the substring search runs on the upper-case copies, text as given
        {Containing, "BRAVO", {2, 0}},  // an exact match ends the search
        {Containing, "LPH", {0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.search) + " \"" + c.text + "\"");
        Numbers found;
        switch (c.search) {
        case Exact: names.FindExact(c.text, found); break;
        case ExactUpper: names.FindExactUpper(c.text, found); break;
        case Prefix: names.FindPrefix(c.text, found); break;
        case PrefixUpper: names.FindPrefixUpper(c.text, found); break;
        case Containing: names.FindContaining(c.text, found); break;
        }
        EXPECT_EQ(found, c.expected);
    }
}

TEST(DataNames, SearchesAppendToWhatTheCallerHasAndDropRepeats)
{
    CDataNames names;
    Fill(names);
    Numbers found = {7, 3};
    names.FindExact("ALPHA", found);
    EXPECT_EQ(found, (Numbers{7, 3, 0}));
    // The one record of an identifier, already held.
    names.FindExact("CHARLIE", found);
    names.FindExact("CHARLIE", found);
    EXPECT_EQ(found, (Numbers{7, 3, 0, 5}));

    Numbers numbers = {3, 1, 3, 2, 1};
    EXPECT_EQ(CDataNames::RemoveDuplicates(numbers), 3);
    EXPECT_EQ(numbers, (Numbers{3, 1, 2}));
}

TEST(DataNames, BinarySearchAgreesWithAScanOverEveryEntry)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> texts(random() % 12);
        for (std::string& text : texts)
            for (int n = 1 + int(random() % 3); n > 0; --n)
                text += char('A' + random() % 3);
        std::sort(texts.begin(), texts.end());
        CDataNames names;
        for (size_t i = 0; i < texts.size(); ++i) {
            names.AddName(texts[i]);
            names.AddRecordNumber(static_cast<int>(i), static_cast<DWORD>(i));
        }
        for (const std::string probe : {"A", "AB", "B", "BA", "C", "CCC", "AAAA", "@", "D"}) {
            Numbers exact, prefix, expectExact, expectPrefix;
            names.FindExact(probe, exact);
            names.FindPrefix(probe, prefix);
            for (size_t i = 0; i < texts.size(); ++i) {
                if (texts[i] == probe)
                    expectExact.push_back(DWORD(i));
                if (texts[i].rfind(probe, 0) == 0)
                    expectPrefix.push_back(DWORD(i));
            }
            ASSERT_EQ(exact, expectExact) << probe << " in round " << round;
            ASSERT_EQ(prefix, expectPrefix) << probe << " in round " << round;
        }
    }
}

TEST(DataNames, ExactSearchesFollowTheListAsItChanges)
{
    CDataNames names;
    names.AddName("BRAVO");
    names.AddRecordNumber(0, 0);
    Numbers found;
    names.FindExact("CHARLIE", found);
    names.AddName("CHARLIE");
    names.AddRecordNumber(1, 1);
    names.FindExact("CHARLIE", found);
    EXPECT_EQ(found, (Numbers{1}));

    // A name of its own case after an upper-case search: the upper-case
    // copies part from the names and are searched from then on.
    Numbers upper;
    names.FindExactUpper("delta", upper);
    names.AddName("Delta");
    names.AddRecordNumber(2, 2);
    names.FindExactUpper("delta", upper);
    names.FindExactUpper("charlie", upper);
    EXPECT_EQ(upper, (Numbers{2, 1}));

    // Out of order, the search answers as the scan does: it stops at the
    // first entry above the text.
    CDataNames unsorted;
    unsorted.AddName("CHARLIE");
    unsorted.AddName("ALPHA");
    unsorted.AddRecordNumber(1, 1);
    Numbers none;
    unsorted.FindExact("ALPHA", none);
    EXPECT_TRUE(none.empty());
}

TEST(DataNames, AnEntryWithoutRecordsKeepsTheOthersInStep)
{
    CDataNames names;
    names.AddName("ALPHA");
    names.AddName("BRAVO");
    names.AddRecordNumber(1, 9);
    names.AddRecordNumber(5, 1);   // no such entry
    Numbers found;
    names.FindExact("BRAVO", found);
    EXPECT_EQ(found, (Numbers{9}));
    EXPECT_EQ(names.GetName(-1), "");
    EXPECT_EQ(names.GetName(2), "");

    // Numbers added to an earlier entry move the later ones along, texts
    // and numbers intact.
    names.AddName("CHARLIE");
    names.AddRecordNumber(2, 4);
    names.AddRecordNumber(0, 7);
    names.AddRecordNumber(1, 8);
    names.AddRecordNumber(0, 6);
    const std::pair<const char*, Numbers> expected[] = {{"ALPHA", {7, 6}}, {"BRAVO", {9, 8}}, {"CHARLIE", {4}}};
    for (int i = 0; i < 3; ++i) {
        const CNameEntries::CNumbers numbers = names.GetRecordNumbers(i);
        EXPECT_EQ(names.GetName(i), expected[i].first);
        EXPECT_EQ(Numbers(numbers.begin(), numbers.end()), expected[i].second) << expected[i].first;
    }
}

// Runs of equal entries of every length, the text short enough to be held by
// the exact index or not: every search finds the whole run, and its first
// record (the first entry may list none), and not the entry after it.
TEST(DataNames, ExactSearchesFindRunsOfEveryLength)
{
    for (const std::string text : {"KSEA", "SEATTLE TACOMA INTL"})
        for (const int run : {1, 2, 255, 256, 300}) {
            CDataNames names;
            names.AddName("A");
            for (int i = 0; i < run; ++i) {
                names.AddName(text);
                if (i > 0)
                    names.AddRecordNumber(i + 1, DWORD(100 + i));
            }
            names.AddName(text + "X");
            names.AddRecordNumber(run + 1, 1);
            Numbers expected;
            for (int i = 1; i < run; ++i)
                expected.push_back(DWORD(100 + i));
            Numbers found;
            names.FindExact(text, found);
            EXPECT_EQ(found, expected) << text << " " << run;
            EXPECT_EQ(names.FindFirstExactRecord(text), run > 1 ? 101 : -1) << text << " " << run;
            Numbers containing;
            names.FindContaining(text, containing);
            EXPECT_EQ(containing, run > 1 ? expected : Numbers{1}) << text << " " << run;
        }
}

} // namespace
