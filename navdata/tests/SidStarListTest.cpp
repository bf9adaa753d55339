#include "AirportDetailFixture.h"
#include "CoreList.h"
#include "SidStarList.h"
#include "SidStarSegment.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using Names = std::vector<std::string>;

Names TakeFixNames(CCoreList* list)
{
    Names names;
    for (int i = 0; i < list->GetSize(); ++i)
        names.push_back(static_cast<const CSidStarSegment*>(list->GetAt(i))->GetName());
    SafeDeleteList(list);
    return names;
}

// Puts a real over the 8 bytes at the offset.
void PutReal(Bytes& bytes, std::size_t offset, double value)
{
    Bytes real;
    AppendDouble(real, value);
    std::copy(real.begin(), real.end(), bytes.begin() + long(offset));
}

class SidStarList : public AirportDetailTest {
protected:
    static constexpr const char* kFile = "US/US/Vector/sid.dat";
    // ABC1 has a second name, so its fixes stand 50 bytes further on.
    static constexpr const char* kProcedures = "airport,procedure,second,fix,lat,lon\n"
                                               "KABC,ABC1,ABC ONE,ALPHA,40,-100\n"
                                               "KABC,ABC1,ABC ONE,BRAVO,40.5,-100.5\n"
                                               "KABC,ABC2.RNAV,,CHARL,41,-101\n"
                                               "XYZW,XYZ1,,DELTA,42,-102\n"
                                               "KABC,ABC TWO,,ECHO,43,-103\n"
                                               "KABC,ABC3,,FOXTR,44,-104\n";

    CSidStarList Load() const { return CSidStarList(Root(), "sid.dat", m_access.get()); }
};

TEST_F(SidStarList, TheFileLiesInVectorBelowTheTopFolderOfItsDataSet)
{
    Write(kFile, "procedures", kProcedures);
    const CSidStarList list = Load();
    EXPECT_EQ(list.GetPath(), Root() + kFile);
    EXPECT_EQ(list.GetIndexCount(), 5);
    // A data root given without its trailing separator finds the same file.
    const CSidStarList bare(root.string(), "sid.dat", m_access.get());
    EXPECT_EQ(bare.GetPath(), list.GetPath());
    EXPECT_EQ(bare.GetIndexCount(), 5);
}

TEST_F(SidStarList, AirportsAreLookedUpWithoutTheirK)
{
    Write(kFile, "procedures", kProcedures);
    const CSidStarList list = Load();
    // RNAV procedures and names with blanks are not offered.
    EXPECT_EQ(list.GetProcedureNames("KABC"), (Names{"ABC1", "ABC3"}));
    EXPECT_EQ(list.GetProcedureNames("ABC"), (Names{"ABC1", "ABC3"}));
    EXPECT_EQ(list.GetProcedureNames("XYZW"), (Names{"XYZ1"}));   // four letters, not K: as it is
    EXPECT_EQ(list.GetProcedureNames("KXYZW"), Names{});
    EXPECT_EQ(list.GetProcedureNames("KXYZ"), Names{});
    EXPECT_EQ(list.GetProcedureNames("KDEF"), Names{});
    EXPECT_EQ(CSidStarList::GetIndexIdent("KABC"), "ABC");
    EXPECT_EQ(CSidStarList::GetIndexIdent("K12"), "K12");
}

TEST_F(SidStarList, FixesOfAProcedureInOrder)
{
    Write(kFile, "procedures", kProcedures);
    const CSidStarList list = Load();
    CCoreList* fixes = list.GetProcedureFixes("KABC", "ABC1");
    ASSERT_EQ(fixes->GetSize(), 2);
    EXPECT_EQ(static_cast<const CSidStarSegment*>(fixes->GetAt(1))->GetPosition(), CChartPoint(40.5, -100.5));
    EXPECT_EQ(TakeFixNames(fixes), (Names{"ALPHA", "BRAVO"}));
    // Left out of the names, still there by name.
    EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("KABC", "ABC2.RNAV")), Names{"CHARL"});
    EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("KABC", "ABC TWO")), Names{"ECHO"});
    EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("ABC", "ABC3")), Names{"FOXTR"});
    EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("KABC", "XYZ1")), Names{});   // another airport's
    EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("KDEF", "ABC1")), Names{});
}

TEST_F(SidStarList, AMissingFileAnswersNothingQuietly)
{
    const CSidStarList missing = Load();
    EXPECT_EQ(missing.GetIndexCount(), 0);
    EXPECT_EQ(missing.GetProcedureNames("KABC"), Names{});

    Write(kFile, "procedures", kProcedures);
    const CSidStarList loaded = Load();
    std::filesystem::remove(At(kFile));
    EXPECT_EQ(loaded.GetProcedureNames("KABC"), Names{});
    EXPECT_EQ(TakeFixNames(loaded.GetProcedureFixes("KABC", "ABC1")), Names{});
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(SidStarList, ABadIndexReadsEmptyWithOneLogLine)
{
    // The content: a word, the entry count 5, five 12-byte entries (8-byte
    // identifier, int32 position), then the procedure blocks.
    const Bytes good = Content("procedures", kProcedures);
    constexpr std::size_t kFirstEntry = 8, kFirstBlock = kFirstEntry + 5 * 12;
    const std::pair<const char*, std::function<void(Bytes&)>> cases[] = {
        {"an entry count beyond the file", [](Bytes& b) { PutInt32(b, 4, 1000); }},
        {"a position past the end", [&](Bytes& b) { PutInt32(b, kFirstEntry + 8, std::int32_t(b.size()) + 1); }},
        {"a negative position", [](Bytes& b) { PutInt32(b, kFirstEntry + 8, -4); }},
        {"a fix count beyond the file", [](Bytes& b) { PutInt32(b, kFirstBlock + 4, 1000); }},
        {"a negative fix count", [](Bytes& b) { PutInt32(b, kFirstBlock + 4, -1); }},
        {"an identifier without its end", [](Bytes& b) { std::fill_n(b.begin() + kFirstEntry, 8, 'A'); }},
        {"a name without its end", [](Bytes& b) { std::fill_n(b.begin() + kFirstBlock + 8, 50, 'N'); }},
        {"a fix name without its end", [](Bytes& b) { std::fill_n(b.begin() + kFirstBlock + 108, 50, 'F'); }},
        // The first fix's latitude and longitude follow its name.
        {"a latitude that is no number", [](Bytes& b) { PutReal(b, kFirstBlock + 158, std::nan("")); }},
        {"an infinite longitude", [](Bytes& b) { PutReal(b, kFirstBlock + 166, HUGE_VAL); }},
        {"a latitude past the pole", [](Bytes& b) { PutReal(b, kFirstBlock + 158, 200); }},
        {"a longitude past the antimeridian", [](Bytes& b) { PutReal(b, kFirstBlock + 166, -540); }},
    };
    for (const auto& [what, edit] : cases) {
        Bytes bad = good;
        edit(bad);
        WriteContent(kFile, bad);
        const std::size_t logged = LogLines().size();
        const CSidStarList list = Load();
        EXPECT_EQ(list.GetIndexCount(), 0) << what;
        EXPECT_EQ(list.GetProcedureNames("KABC"), Names{}) << what;
        EXPECT_EQ(LogLines().size(), logged + 1) << what;
    }
}

TEST_F(SidStarList, TheLogNamesTheBadFixAndItsProcedure)
{
    // The second fix of ABC1, the first procedure: past the index, the kind,
    // the count, two names and the first fix.
    const Bytes good = Content("procedures", kProcedures);
    constexpr std::size_t kSecondFix = 8 + 5 * 12 + 8 + 100 + 66;
    const std::pair<std::function<void(Bytes&)>, const char*> cases[] = {
        {[](Bytes& b) { std::fill_n(b.begin() + kSecondFix, 50, 'F'); }, "fix 1 of ABC1 has no end within 50 bytes"},
        {[](Bytes& b) { PutReal(b, kSecondFix + 58, 181); }, "fix 1 of ABC1 lies at no place on earth"},
    };
    for (const auto& [edit, told] : cases) {
        Bytes bad = good;
        edit(bad);
        WriteContent(kFile, bad);
        const std::size_t logged = LogLines().size();
        EXPECT_EQ(Load().GetIndexCount(), 0) << told;
        const auto lines = LogLines();
        ASSERT_EQ(lines.size(), logged + 1) << told;
        EXPECT_NE(lines.back().find(told), std::string::npos) << lines.back();
    }
}

TEST_F(SidStarList, AFileChangedAfterLoadingGivesNoHalfProcedure)
{
    Write(kFile, "procedures", kProcedures);
    const CSidStarList list = Load();
    const Bytes whole = ReadFile(kFile);
    // The second fix of ABC1, the first procedure: past the index, the kind,
    // the count, two names and the first fix.
    const std::size_t secondFix = CSecureFile::kHeaderLength + 8 + 5 * 12 + 8 + 100 + 66;
    const std::pair<const char*, Bytes> cases[] = {
        {"cut inside the fix", Bytes(whole.begin(), whole.begin() + long(secondFix + 20))},
        {"a fix name without its end", [&] {
             Bytes b = whole;
             // at(): a file shorter than the fixture's procedure fails here.
             for (std::size_t i = 0; i < 50; ++i)
                 b.at(secondFix + i) = 'N';
             return b;
         }()},
        {"a fix moved to no place on earth", [&] {
             Bytes b = whole;
             PutReal(b, secondFix + 50, std::nan(""));
             return b;
         }()},
    };
    for (const auto& [what, bytes] : cases) {
        WriteFile(kFile, bytes);
        const std::size_t logged = LogLines().size();
        EXPECT_EQ(TakeFixNames(list.GetProcedureFixes("KABC", "ABC1")), Names{}) << what;
        EXPECT_EQ(LogLines().size(), logged + 1) << what;
    }
}

} // namespace
