#include "RecordTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::vector<std::string>>;

CRecordTexts Build(const Texts& records, int fields)
{
    CRecordTexts texts;
    texts.Build(int(records.size()), fields,
                [&](int record, int field) { return std::string_view(records[size_t(record)][size_t(field)]); });
    return texts;
}

// Every record held gives back its texts exactly; one too long to hold is
// told apart, for its list to read from the name index.
void ExpectTexts(const CRecordTexts& texts, const Texts& records, int fields)
{
    for (size_t r = 0; r < records.size(); ++r) {
        CRecordTexts::Views views;
        bool tooLong = false;
        for (int f = 0; f < fields; ++f)
            tooLong = tooLong || records[r][size_t(f)].size() > 255;
        ASSERT_EQ(texts.Get(int(r), views), !tooLong) << r;
        for (int f = 0; !tooLong && f < fields; ++f)
            EXPECT_EQ(views[size_t(f)], records[r][size_t(f)]) << r << " " << f;
    }
}

TEST(RecordTextsTest, GivesBackEveryRecordsTextsWhetherInItsSlotOrOverflowingIt)
{
    // Mostly short texts, so the slots stay narrow and the long ones overflow.
    Texts records;
    for (int i = 0; i < 40; ++i)
        records.push_back({"K" + std::to_string(i), "", "SHORT", ""});
    records.push_back({"KSEA", "SEA", "SEATTLE-TACOMA INTERNATIONAL AIRPORT", "SEATTLE"});
    records.push_back({"", "", std::string(255, 'N'), std::string(200, 'F')});
    records.push_back({"X", "", std::string(256, 'T'), ""});   // too long for a length byte
    records.push_back({"", "", "", ""});
    const CRecordTexts texts = Build(records, 4);
    ExpectTexts(texts, records, 4);

    CRecordTexts::Views views;
    EXPECT_FALSE(texts.Get(-1, views));
    EXPECT_FALSE(texts.Get(int(records.size()), views));
}

// Texts of every length up to past the limit, each byte telling its place,
// come back whole: short ones are copied by fixed-width moves, long ones not.
TEST(RecordTextsTest, TextsOfEveryLengthComeBackWhole)
{
    Texts records;
    for (size_t length = 0; length <= 260; ++length) {
        std::string text(length, ' ');
        for (size_t i = 0; i < length; ++i)
            text[i] = char('a' + (i * 7 + length) % 26);
        records.push_back({text, std::string(length % 19, 'Z')});
    }
    ExpectTexts(Build(records, 2), records, 2);
}

TEST(RecordTextsTest, SlotsWidenToHoldMostRecordsAndAnEmptyTableHoldsNone)
{
    Texts records;
    for (int i = 0; i < 50; ++i)
        records.push_back({"FIX" + std::to_string(i), "A NAME LONG ENOUGH TO NEED A WIDE SLOT " + std::to_string(i)});
    ExpectTexts(Build(records, 2), records, 2);
    ExpectTexts(Build(records, 1), records, 1);

    CRecordTexts::Views views;
    EXPECT_FALSE(Build({}, 2).Get(0, views));
}

} // namespace
