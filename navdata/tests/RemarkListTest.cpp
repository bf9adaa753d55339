#include "AirportDetailFixture.h"
#include "CoreList.h"
#include "RemarkItem.h"
#include "RemarkList.h"

#include <utility>
#include <vector>

namespace {

using Remarks = std::vector<std::pair<std::string, std::string>>;

Remarks TakeRemarks(CCoreList* list)
{
    Remarks remarks;
    for (int i = 0; i < list->GetSize(); ++i) {
        const auto* item = static_cast<const CRemarkItem*>(list->GetAt(i));
        remarks.emplace_back(item->GetFirstText(), item->GetSecondText());
    }
    SafeDeleteList(list);
    return remarks;
}

class RemarkList : public AirportDetailTest {
protected:
    static constexpr const char* kRemarks = "ident,first,second\n"
                                            "XYZ,BIRDS,ON AND IN VICINITY OF ARPT\n"
                                            "ABC,RWY 12,CLOSED AT NIGHT\n"
                                            "ABC,BIRDS,\n";
};

TEST_F(RemarkList, RemarksOfAnAirportInRecordOrder)
{
    Write("Second/remarks.dat", "remarks", kRemarks);
    const CRemarkList list(Root(), m_access.get());
    EXPECT_EQ(list.GetRecordCount(), 3);
    EXPECT_EQ(list.GetCycle(), 290);
    EXPECT_EQ(TakeRemarks(list.GetRemarks("ABC")), (Remarks{{"RWY 12", "CLOSED AT NIGHT"}, {"BIRDS", ""}}));
    EXPECT_EQ(TakeRemarks(list.GetRemarks("XYZ")), (Remarks{{"BIRDS", "ON AND IN VICINITY OF ARPT"}}));
    EXPECT_TRUE(TakeRemarks(list.GetRemarks("ABD")).empty());
}

TEST_F(RemarkList, MissingOrBadFilesReadEmpty)
{
    EXPECT_EQ(CRemarkList(Root(), m_access.get()).GetRecordCount(), 0);
    EXPECT_TRUE(LogLines().empty());

    // The content: leading word, cycle, 3, three 16-byte records, then the
    // name offsets and the name block, all scrambled but the counts.
    const Bytes good = Content("remarks", kRemarks);
    constexpr std::size_t kOffsets = 12 + 3 * 16 + 4;
    const std::pair<const char*, std::function<void(Bytes&)>> cases[] = {
        {"a record names an entry past the last",
         [](Bytes& b) { b[12 + 8] ^= 0x40; }},
        {"a name offset outside the name block",
         [](Bytes& b) { b[kOffsets + 3] ^= 0x10; }},
        {"name block cut", [](Bytes& b) { b.resize(b.size() - 1); }},
    };
    for (const auto& [what, edit] : cases) {
        Bytes bad = good;
        edit(bad);
        WriteContent("Second/remarks.dat", bad);
        const std::size_t logged = LogLines().size();
        const CRemarkList list(Root(), m_access.get());
        EXPECT_EQ(list.GetRecordCount(), 0) << what;
        EXPECT_TRUE(TakeRemarks(list.GetRemarks("ABC")).empty()) << what;
        EXPECT_EQ(LogLines().size(), logged + 1) << what;
    }
}

} // namespace
