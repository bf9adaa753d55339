/*
 * Compiles small CSV tables into comm.dat files, opens them through CCommList and compares the
 * answers, asked for by airport identifier and kind of frequency. The tests cover order, exact
 * matching and decimals, then the failures: a missing file and a damaged one both read as an empty
 * list, and the log tells them apart.
 */
#include "AirportDetailFixture.h"
#include "CommItem.h"
#include "CommList.h"
#include "CoreList.h"

#include <functional>

namespace {

class CommList : public AirportDetailTest {
protected:
    // The five rows make two records, one per identifier. ATIS stands between the two Tower rows,
    // so reading one kind has to skip an entry and keep going.
    static constexpr const char* kTwoAirports = "ident,kind,mhz\n"
                                                "KABC,Tower,118.3\n"
                                                "KABC,ATIS,127.65\n"
                                                "KABC,Tower,120.95\n"
                                                "KABC,CTAF,122.725\n"
                                                "KXYZ,ATIS,135.275\n";
};

TEST_F(CommList, FrequenciesOfOneKindReadInRecordOrder)
{
    Write("Nav/comm.dat", "comm", kTwoAirports);
    const CCommList list(Root(), false, m_access.get());
    ASSERT_EQ(list.GetRecordCount(), 2);

    EXPECT_EQ(list.FormatFrequencies("KABC", CCommItem::kTower), "118.3 120.95");
    EXPECT_EQ(list.FormatFrequencies("KABC", CCommItem::kATIS), "127.65");
    EXPECT_EQ(list.FormatFrequencies("KABC", CCommItem::kCTAF), "122.725");
    EXPECT_EQ(list.FormatFrequencies("KXYZ", CCommItem::kCTAF), "");   // only an ATIS there
    EXPECT_EQ(list.FormatFrequencies("KABD", CCommItem::kTower), "");  // sorts between the two
    EXPECT_EQ(list.FormatFrequencies("kabc", CCommItem::kTower), "");  // case counts

    // The caller releases the list with SafeDeleteList, even the empty one of an unknown
    // identifier. Items keep row order, so index 1 is the ATIS row and index 3 the CTAF row.
    CCoreList* items = list.GetItems("KABC");
    ASSERT_EQ(items->GetSize(), 4);
    const auto* second = static_cast<const CCommItem*>(items->GetAt(1));
    EXPECT_EQ(second->GetTypeName(), "ATIS");
    EXPECT_DOUBLE_EQ(second->GetFrequency(), 127.65);
    EXPECT_EQ(static_cast<const CCommItem*>(items->GetAt(3))->GetKind(), CCommItem::kCTAF);
    SafeDeleteList(items);
    items = list.GetItems("KNONE");
    EXPECT_EQ(items->GetSize(), 0);
    SafeDeleteList(items);
}

TEST_F(CommList, EachIdentifierFindsOnlyItsOwnRecordBesideLongerOnesItBegins)
{
    // Identifiers are compared where they lie in the records: one that
    // begins another, and one that fills its field but for its end.
    Write("Nav/comm.dat", "comm",
          "ident,kind,mhz\n"
          "KAB,Tower,118.1\n"
          "KABC,Tower,118.2\n"
          "KABCDEF,Tower,118.3\n");
    const CCommList list(Root(), false, m_access.get());
    ASSERT_EQ(list.GetRecordCount(), 3);
    // KABCDEF and its end take all eight bytes of the identifier field, so KABCDEFG could never be
    // stored. The empty text must not match as the beginning of every identifier.
    const struct {
        const char* ident;
        const char* tower;
    } cases[] = {{"KAB", "118.1"}, {"KABC", "118.2"}, {"KABCDEF", "118.3"},
                 {"KA", ""},       {"KABCD", ""},     {"KABCDEFG", ""}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(list.FormatFrequencies(c.ident, CCommItem::kTower), c.tower) << c.ident;
}

TEST_F(CommList, FrequenciesShowTheDecimalsTheyNeed)
{
    // 128.45 and 129.17 are stored a hair below themselves and must not turn
    // into "128.450" and "129.170".
    Write("Nav/comm.dat", "comm",
          "ident,kind,mhz\nKABC,Unicom,118\nKABC,Unicom,121.75\nKABC,Unicom,122.725\nKABC,Unicom,128.45\n"
          "KABC,Unicom,129.17\nKABC,Unicom,133.775\nKABC,Unicom,118.0083\n");
    const CCommList list(Root(), false, m_access.get());
    // At most three decimals are shown, so 118.0083 becomes 118.008. Trailing zeros go, but one
    // decimal stays: 118 reads 118.0.
    EXPECT_EQ(list.FormatFrequencies("KABC", CCommItem::kUnicom),
              "118.0 121.75 122.725 128.45 129.17 133.775 118.008");
}

TEST(CommItem, KindNames)
{
    // 44 and -1 lie just outside the named kinds and must give an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, "Approach"}, {4, "Tower"}, {10, "CTAF"}, {29, "ASOS"}, {43, "HEL"}, {44, ""}, {-1, ""},
    };
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(CCommItem(kind, 120).GetTypeName(), name) << kind;
}

TEST_F(CommList, TheSecondDataSetReadsFromItsOwnFolder)
{
    Write("Nav/comm.dat", "comm", "ident,kind,mhz\nKABC,Tower,118.3\n");
    Write("Second/comm.dat", "comm", "ident,kind,mhz\nKABC,Tower,119.1\n");
    // The second argument picks the folder. Both files hold KABC with different frequencies, so a
    // read from the wrong one shows.
    EXPECT_EQ(CCommList(Root(), false, m_access.get()).FormatFrequencies("KABC", CCommItem::kTower), "118.3");
    EXPECT_EQ(CCommList(Root(), true, m_access.get()).FormatFrequencies("KABC", CCommItem::kTower), "119.1");
}

TEST_F(CommList, AMissingFileReadsEmptyQuietly)
{
    const CCommList list(Root(), false, m_access.get());
    EXPECT_EQ(list.GetRecordCount(), 0);
    EXPECT_EQ(list.FormatFrequencies("KABC", CCommItem::kTower), "");
    EXPECT_EQ(CCommList(Root(), false, nullptr).GetRecordCount(), 0);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(CommList, ABadFileReadsEmptyWithOneLogLine)
{
    const Bytes good = Content("comm", kTwoAirports);
    // Records start at byte 12, right behind the record count at byte 8. In a record the frequency
    // count follows the eight identifier bytes, so adding kRecordBytes + 8 reaches the count of
    // KXYZ.
    constexpr std::size_t kRecords = 12, kRecordBytes = CCommList::kRecordBytes;
    struct Case {
        const char* what;
        std::function<void(Bytes&)> edit;
    };
    // Each edit breaks one rule. A count of 3 claims one record more than the file holds, and the
    // Z turns KABC into KZBC, which sorts after KXYZ.
    const Case cases[] = {
        {"21 frequencies", [](Bytes& b) { PutInt32(b, kRecords + 8, 21); }},
        {"negative frequency count", [](Bytes& b) { PutInt32(b, kRecords + kRecordBytes + 8, -1); }},
        {"record count beyond the file", [](Bytes& b) { PutInt32(b, 8, 3); }},
        {"negative record count", [](Bytes& b) { PutInt32(b, 8, -2); }},
        {"cut inside a record", [](Bytes& b) { b.resize(b.size() - 1); }},
        {"identifier without its end", [](Bytes& b) { std::fill_n(b.begin() + kRecords, 8, 'K'); }},
        {"identifiers out of order", [](Bytes& b) { b[kRecords + 1] = 'Z'; }},
    };
    for (const Case& c : cases) {
        Bytes bad = good;
        c.edit(bad);
        WriteContent("Nav/comm.dat", bad);
        // Log lines pile up over the cases, so each case is measured from the count before it.
        const std::size_t logged = LogLines().size();
        const CCommList list(Root(), false, m_access.get());
        EXPECT_EQ(list.GetRecordCount(), 0) << c.what;
        // Damage to KABC alone must hide KXYZ too: the file is taken whole or not at all.
        EXPECT_EQ(list.FormatFrequencies("KXYZ", CCommItem::kATIS), "") << c.what;
        EXPECT_EQ(LogLines().size(), logged + 1) << c.what;
    }
}

} // namespace
