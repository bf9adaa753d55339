/*
 * Checks which files of a documents folder end up in the aircraft list, in what order, and how
 * entries are found, added and removed. The list reads its Aircraft sub-folder when constructed,
 * so whether a test writes its profiles before or after that decides if they are already listed or
 * must be added one by one.
 */
#include "Aircraft.h"
#include "AircraftList.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class AircraftListTest : public ScratchFolderTest {
protected:
    // Writes an aircraft file into the documents' Aircraft folder.
    std::string WriteProfile(const std::string& name, const std::string& description,
                             const std::string& registration)
    {
        // The name may include a sub-folder. The texts are pasted in unescaped, so they must not
        // contain markup characters.
        const std::string path = At("docs/Aircraft/" + name);
        WriteWholeFile(path, "<Aircraft><BasicData><Registration>" + registration +
                                 "</Registration><Description>" + description +
                                 "</Description></BasicData></Aircraft>");
        return path;
    }

    static std::vector<std::string> Titles(const CAircraftList& list)
    {
        std::vector<std::string> titles;
        for (int i = 0; i < list.GetSize(); ++i)
            titles.push_back(list.GetAircraft(i)->GetDisplayText());
        return titles;
    }
};

TEST_F(AircraftListTest, ReadsTheFolderInDisplayOrder)
{
    WriteProfile("b.acft", "Skyhawk", "N123");
    WriteProfile("a.acft", "Archer", "N9");
    WriteProfile("c.acft", "skyhawk", "N1");        // lower case sorts after upper case
    // The empty file reads with default values and is listed as a title without texts, which sorts
    // first because a space comes before letters. The file with the wrong root does not read and
    // is left out, and the text file is passed over although its content would read.
    WriteWholeFile(At("docs/Aircraft/empty.acft"), "");
    WriteWholeFile(At("docs/Aircraft/bad.acft"), "<Pilot/>");
    WriteWholeFile(At("docs/Aircraft/notes.txt"), "<Aircraft/>");
    WriteProfile("old/d.acft", "Bonanza", "N2");     // sub-folders are not searched

    // The trailing slash is deliberate: the other tests pass the folder without one, and both
    // forms must work.
    const CAircraftList list(At("docs") + "/");
    EXPECT_EQ(Titles(list), (std::vector<std::string>{"  ()", "Archer  (N9)", "Skyhawk  (N123)", "skyhawk  (N1)"}));
}

TEST_F(AircraftListTest, MissingFolderGivesAnEmptyList)
{
    const CAircraftList list(At("nowhere"));
    EXPECT_EQ(list.GetSize(), 0);
}

TEST_F(AircraftListTest, EqualTitlesKeepTheOrderAdded)
{
    // Built before any profile exists, so it starts empty and the order below comes from the
    // AddFromFile calls alone: 2, 1, 3 and not the order of the file names.
    CAircraftList list(At("docs"));
    const std::string first = WriteProfile("1.acft", "Same", "N1");
    const std::string second = WriteProfile("2.acft", "Same", "N1");
    const std::string third = WriteProfile("3.acft", "Same", "N1");
    ASSERT_EQ(list.AddFromFile(second), 1);
    ASSERT_EQ(list.AddFromFile(first), 1);
    ASSERT_EQ(list.AddFromFile(third), 1);
    EXPECT_EQ(list.GetAircraft(0)->GetFilePath(), second);
    EXPECT_EQ(list.GetAircraft(1)->GetFilePath(), first);
    EXPECT_EQ(list.GetAircraft(2)->GetFilePath(), third);
}

TEST_F(AircraftListTest, AddFromFileRefusesListedPathsAndUnreadableFiles)
{
    const std::string path = WriteProfile("Plane.acft", "Tiger", "N28AG");
    CAircraftList list(At("docs"));
    ASSERT_EQ(list.GetSize(), 1);

    std::string otherCase = path;
    // The last 10 characters are the file name, replaced by one of equal length that differs only
    // in case.
    otherCase.replace(otherCase.size() - 10, 10, "PLANE.ACFT");
    EXPECT_EQ(list.AddFromFile(otherCase), 0);
    EXPECT_EQ(list.AddFromFile(At("docs/Aircraft/none.acft")), 0);
    EXPECT_EQ(list.GetSize(), 1);
}

TEST_F(AircraftListTest, FindsAndRemoves)
{
    const std::string tiger = WriteProfile("tiger.acft", "Tiger", "N28AG");
    const std::string archer = WriteProfile("archer.acft", "Archer", "N9");
    CAircraftList list(At("docs"));
    ASSERT_EQ(list.GetSize(), 2);

    CAircraft* found = list.FindByFileName(At("docs/Aircraft/TIGER.acft"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDescription(), "Tiger");
    // Pointers are compared, so each lookup must return the very same entry, whatever the case of
    // the registration or file name.
    EXPECT_EQ(list.FindByRegistration("n28ag"), found);
    EXPECT_EQ(list.FindById(CAircraft::IdForFile(tiger)), found);
    EXPECT_EQ(list.FindById(CAircraft::kNoId), nullptr);
    EXPECT_EQ(list.FindByRegistration("N1"), nullptr);
    EXPECT_EQ(list.FindByFileName(At("docs/Aircraft/other.acft")), nullptr);

    // The entry behind the pointer found above goes here, so that pointer is not used again.
    // Removing a name that is not listed changes nothing.
    list.RemoveByFileName(At("docs/Aircraft/Tiger.ACFT"));
    list.RemoveByFileName(At("docs/Aircraft/other.acft"));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAircraft(0)->GetFilePath(), archer);
}

} // namespace
