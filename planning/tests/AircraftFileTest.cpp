/*
 * Checks that aircraft profiles survive the way from file to CAircraft and back. Tests either read
 * the sample profile or write small files into a scratch folder, then compare the getters with the
 * text. Round trips save, read and save again and compare the bytes, so a loss in either direction
 * shows. Reading depends on the order of elements, and absent or unusable values fall back to
 * defaults. Failures surface in three ways: ReadFile returns 0, Save returns false and DeleteFile
 * throws.
 */
#include "Aircraft.h"
#include "AllCheckList.h"
#include "CGPoint.h"
#include "CheckList.h"
#include "CheckListItem.h"
#include "FileException.h"
#include "MomentArm.h"
#include "QzPaths.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reading this file makes it the aircraft's own path, so a test must set another path before it
// calls Save, or the sample itself would be overwritten.
const std::string kSample = std::string(qz::TestDataDir()) + "/Skyhawk.acft";

class AircraftFile : public ScratchFolderTest {
protected:
    // Writes an aircraft file with these children of the root and reads it.
    int ReadBody(CAircraft& aircraft, const std::string& body, const std::string& rootAttributes = "")
    {
        // Each call overwrites the same test.acft. The attributes are pasted straight after the
        // root's name, so they must begin with a space, as in the version test below.
        const std::string path = At("test.acft");
        WriteWholeFile(path, "<Aircraft" + rootAttributes + ">" + body + "</Aircraft>");
        return aircraft.ReadFile(path);
    }
};

TEST_F(AircraftFile, ReadsEveryValueAndSection)
{
    // The figures and texts below mirror the sample file: a change there needs the same change
    // here. Sizes are asserted before entries are fetched by index, so a short list ends the test
    // instead of reaching past its end.
    CAircraft aircraft;
    ASSERT_EQ(aircraft.ReadFile(kSample), 1);

    EXPECT_EQ(aircraft.GetFilePath(), kSample);
    EXPECT_EQ(aircraft.GetManufacturer(), "Cessna");
    EXPECT_EQ(aircraft.GetModel(), "172S");
    EXPECT_EQ(aircraft.GetYear(), 2004);
    EXPECT_EQ(aircraft.GetRegistration(), "N123");
    EXPECT_EQ(aircraft.GetHomeBase(), "KPAO");
    EXPECT_EQ(aircraft.GetACType(), "C172");
    EXPECT_DOUBLE_EQ(aircraft.GetFuelOnBoard(), 53);
    EXPECT_DOUBLE_EQ(aircraft.GetStartupFuel(), 1.4);
    EXPECT_EQ(aircraft.GetACEquip(), "G");
    EXPECT_EQ(aircraft.GetColor(), "W/B");
    EXPECT_EQ(aircraft.GetDuatsProfile(), 2);
    EXPECT_EQ(aircraft.GetDescription(), "Skyhawk & friends");
    EXPECT_EQ(aircraft.GetROC(), 500);
    EXPECT_DOUBLE_EQ(aircraft.GetClimbFuelFlow(), 11.5);
    EXPECT_DOUBLE_EQ(aircraft.GetClimbTAS(), 90);
    EXPECT_EQ(aircraft.GetPower(), 65);
    EXPECT_EQ(aircraft.GetAltitude(), 4000);
    EXPECT_DOUBLE_EQ(aircraft.GetFuelFlow(), 8.5);
    EXPECT_DOUBLE_EQ(aircraft.GetTAS(), 120);
    EXPECT_EQ(aircraft.GetROD(), 700);
    EXPECT_DOUBLE_EQ(aircraft.GetDescendFuelFlow(), 6.25);
    EXPECT_DOUBLE_EQ(aircraft.GetDescendTAS(), 130);

    const CAllCheckList& lists = aircraft.GetCheckLists();
    ASSERT_EQ(lists.GetSize(), 2);
    EXPECT_EQ(lists.GetList(0)->GetName(), "Before take-off");
    ASSERT_EQ(lists.GetList(0)->GetSize(), 2);
    // The angle brackets come back as plain characters, as does the ampersand in the description
    // above: the reader has undone the escaping.
    EXPECT_EQ(lists.GetList(0)->GetItem(0)->GetDesc(), "Doors <closed>");
    EXPECT_EQ(lists.GetList(0)->GetItem(1)->GetDesc(), "Mixture rich");
    ASSERT_EQ(lists.GetList(1)->GetSize(), 1);
    // An item without text still counts as an entry, with an empty description.
    EXPECT_EQ(lists.GetList(1)->GetItem(0)->GetDesc(), "");

    const CMomentArmList& arms = aircraft.GetMomentArms();
    ASSERT_EQ(arms.GetSize(), 2);
    EXPECT_EQ(arms.GetArm(0)->GetName(), "Front seats");
    EXPECT_DOUBLE_EQ(arms.GetArm(0)->GetDefaultWeight(), 170);
    // The loaded weight differs from the default weight of 170, which shows that the file's own
    // value was read and not the fallback used when it is missing.
    EXPECT_DOUBLE_EQ(arms.GetArm(0)->GetLoadedWeight(), 340);
    EXPECT_DOUBLE_EQ(arms.GetArm(0)->GetInches(), 37);

    const CCGEnvelope& envelope = aircraft.GetEnvelope();
    ASSERT_EQ(envelope.GetSize(), 5);
    EXPECT_DOUBLE_EQ(envelope.GetPoint(2)->GetInches(), 39.5);
    EXPECT_DOUBLE_EQ(envelope.GetPoint(2)->GetWeight(), 2550);
}

TEST_F(AircraftFile, SavesTheFileItReadByteForByte)
{
    CAircraft aircraft;
    ASSERT_EQ(aircraft.ReadFile(kSample), 1);
    // The path is changed after reading, so that Save writes a copy and the sample stays as the
    // reference for the comparison.
    aircraft.SetFilePath(At("copy.acft"));
    ASSERT_TRUE(aircraft.Save());
    EXPECT_EQ(ReadWholeFile(At("copy.acft")), ReadWholeFile(kSample));
}

TEST_F(AircraftFile, ProfileBuiltInMemorySurvivesSaveAndRead)
{
    CAircraft written;
    written.SetFilePath(At("built.acft"));
    written.SetDescription("Tiger");
    written.SetRegistration("N28AG");
    written.SetTAS(139.25);
    // A negative whole number must survive the round trip as well.
    written.SetROD(-3);
    auto* list = new CCheckList;
    list->SetName("Run-up");
    auto* item = new CCheckListItem;
    item->SetDesc("Mags");
    // Set so that the check after reading means something: a mark of 0 there shows that it was
    // left out of the file.
    item->SetMark(1);
    list->Add(item);
    written.GetCheckLists().Add(list);
    auto* arm = new CMomentArm;
    arm->SetName("Rear");
    // InitWeight is the only weight call made here, yet the loaded weight reads back as 80 below.
    arm->InitWeight(80);
    arm->SetInches(73.5);
    written.GetMomentArms().Add(arm);
    // The constructor takes the weight first and the arm second: 2400 is the weight and 88.25 the
    // inches.
    written.GetEnvelope().Add(new CCGPoint(2400, 88.25));
    ASSERT_TRUE(written.Save());

    CAircraft read;
    ASSERT_EQ(read.ReadFile(At("built.acft")), 1);
    EXPECT_EQ(read.GetDescription(), "Tiger");
    EXPECT_DOUBLE_EQ(read.GetTAS(), 139.25);
    EXPECT_EQ(read.GetROD(), -3);
    ASSERT_EQ(read.GetCheckLists().GetSize(), 1);
    // The mark belongs to the dialog that works through the list: not saved.
    EXPECT_EQ(read.GetCheckLists().GetList(0)->GetItem(0)->GetMark(), 0);
    EXPECT_DOUBLE_EQ(read.GetMomentArms().GetArm(0)->GetLoadedWeight(), 80);
    EXPECT_DOUBLE_EQ(read.GetEnvelope().GetPoint(0)->GetInches(), 88.25);

    // Saving what was just read must give the same bytes, so neither reading nor writing drops or
    // reshapes anything that the first save put in.
    read.SetFilePath(At("again.acft"));
    ASSERT_TRUE(read.Save());
    EXPECT_EQ(ReadWholeFile(At("again.acft")), ReadWholeFile(At("built.acft")));
}

// Texts a pilot may type, with '&', '<' and '>' at the first byte, about the
// sixteenth and the last, and a text that looks like a CDATA section: each
// reads back as typed, and the file read saves byte for byte again.
TEST_F(AircraftFile, TextsWithMarkupCharactersAnywhereReadBackAsTyped)
{
    // Some entries already look like escaped characters. Their ampersand has to be escaped once
    // more on writing, or they would read back shortened to the character they seem to stand for.
    // The texts without an ampersand or a left bracket check that ordinary text passes through
    // unchanged.
    const std::string texts[] = {
        "&",
        "& Co",
        "Skyhawk 172S N12&3",       // '&' at 15
        "Skyhawk 172S N123&",       // at 16
        "Skyhawk 172S N1234&x",     // at 17
        "Doors closed and latched &",
        "<closed>",
        "Mixture rich, then <lean",
        "Mixture rich, the<n lean",
        "&amp; stays &amp;",
        "&lt;&gt;&quot;&apos; typed",
        "<![CDATA[not a section]]>",
        "Seventeen chars!!",
        "Pitot heat on > 0",
    };
    for (const std::string& text : texts) {
        // Names the text in the failure message, since the same checks run for each one.
        SCOPED_TRACE(text);
        CAircraft written;
        written.SetFilePath(At("typed.acft"));
        // The same text goes into four places, two basic values, a check list's name and an item,
        // so that the sections which write their own texts are covered too.
        written.SetDescription(text);
        written.SetRegistration(text);
        auto* list = new CCheckList;
        list->SetName(text);
        auto* item = new CCheckListItem;
        item->SetDesc(text);
        list->Add(item);
        written.GetCheckLists().Add(list);
        ASSERT_TRUE(written.Save());

        CAircraft read;
        ASSERT_EQ(read.ReadFile(At("typed.acft")), 1);
        EXPECT_EQ(read.GetDescription(), text);
        EXPECT_EQ(read.GetRegistration(), text);
        ASSERT_EQ(read.GetCheckLists().GetSize(), 1);
        EXPECT_EQ(read.GetCheckLists().GetList(0)->GetName(), text);
        ASSERT_EQ(read.GetCheckLists().GetList(0)->GetSize(), 1);
        EXPECT_EQ(read.GetCheckLists().GetList(0)->GetItem(0)->GetDesc(), text);
        // Comparing the getters alone would miss a text that is written differently the second
        // time, so the bytes are compared as well.
        read.SetFilePath(At("again.acft"));
        ASSERT_TRUE(read.Save());
        EXPECT_EQ(ReadWholeFile(At("again.acft")), ReadWholeFile(At("typed.acft")));
    }
}

// The reader walks forward through the file, so where a section stands
// decides whether it is read.
TEST_F(AircraftFile, SectionOrderDecidesWhatIsRead)
{
    // Each section holds exactly one entry, so a count of 1 below means the section was read and 0
    // that it was passed over.
    const std::string basic = "<BasicData><Description>D</Description></BasicData>";
    const std::string checks = "<AllCheckList><CheckList><Name>C</Name></CheckList></AllCheckList>";
    const std::string arms = "<MomentArms><MomentArm><Name>A</Name></MomentArm></MomentArms>";
    const std::string envelope = "<Envelope><EnvPt><Weight>1</Weight></EnvPt></Envelope>";
    // The three numbers are the expected counts of check lists, stations and envelope corners.
    struct Case {
        const char* name;
        std::string body;
        int lists, stations, corners;
    };
    // Check lists are lost when they stand before the basic data, and the envelope is lost when it
    // stands before the stations: finding the one has already carried the reader past the other. A
    // section that is absent carries it nowhere, so without basic data the check lists are still
    // found, and without stations the envelope is. Stations are read wherever they stand.
    const Case cases[] = {
        {"usual order", basic + checks + arms + envelope, 1, 1, 1},
        {"check lists before basic data", checks + basic + arms + envelope, 0, 1, 1},
        {"stations before check lists", basic + arms + checks + envelope, 1, 1, 1},
        {"stations first of all", arms + basic + checks + envelope, 1, 1, 1},
        {"envelope before stations", basic + checks + envelope + arms, 1, 1, 0},
        {"no basic data", checks + arms + envelope, 1, 1, 1},
        {"no stations", basic + envelope + checks, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new aircraft for each case, so that the counts of one cannot leak into the next.
        CAircraft aircraft;
        ASSERT_EQ(ReadBody(aircraft, c.body), 1);
        EXPECT_EQ(aircraft.GetCheckLists().GetSize(), c.lists);
        EXPECT_EQ(aircraft.GetMomentArms().GetSize(), c.stations);
        EXPECT_EQ(aircraft.GetEnvelope().GetSize(), c.corners);
    }
}

TEST_F(AircraftFile, MissingValuesKeepTheirDefaults)
{
    CAircraft aircraft;
    ASSERT_EQ(ReadBody(aircraft,
                       // TAS before Power: read in file order, TAS is passed by then.
                       "<BasicData><Model>M</Model><TAS>99</TAS><Power>60</Power><ROD></ROD></BasicData>"
                       "<AllCheckList><CheckList><Item></Item></CheckList></AllCheckList>"
                       "<MomentArms><MomentArm><Name>Pilot</Name><DefaultWeight>180</DefaultWeight>"
                       "<Inches>37</Inches></MomentArm></MomentArms>"
                       "<Envelope><EnvPt/></Envelope>"),
              1);
    EXPECT_EQ(aircraft.GetModel(), "M");
    EXPECT_EQ(aircraft.GetPower(), 60);
    // 99 stands in the file, but ahead of Power, so it is not picked up and the default of 0
    // remains.
    EXPECT_DOUBLE_EQ(aircraft.GetTAS(), 0);
    // An element that is present but empty gives 0, just like a missing one.
    EXPECT_EQ(aircraft.GetROD(), 0);
    ASSERT_EQ(aircraft.GetCheckLists().GetSize(), 1);
    // Lists, items and corners without content are still created, with empty texts and zero
    // figures, so the sizes count elements and not filled-in values.
    EXPECT_EQ(aircraft.GetCheckLists().GetList(0)->GetName(), "");
    EXPECT_EQ(aircraft.GetCheckLists().GetList(0)->GetItem(0)->GetDesc(), "");
    const CMomentArm* arm = aircraft.GetMomentArms().GetArm(0);
    // No loaded weight is given, so the arm starts out with its default weight of 180.
    EXPECT_DOUBLE_EQ(arm->GetLoadedWeight(), 180);
    EXPECT_DOUBLE_EQ(arm->GetInches(), 37);
    EXPECT_DOUBLE_EQ(aircraft.GetEnvelope().GetPoint(0)->GetWeight(), 0);
}

// A damaged or hand-edited file may hold "nan", "inf" or a number past the
// largest real; such a value reads as the value's default, never as a speed,
// fuel flow, weight or arm that would turn every figure of the log into words.
TEST_F(AircraftFile, ValuesThatAreNoFiguresReadAsTheirDefaults)
{
    // The spellings vary on purpose: upper and lower case, signs, the long form of infinity, a nan
    // with an argument, and 1e999 and 1e400, which exceed the range of a double. The file as a
    // whole must still read.
    CAircraft aircraft;
    ASSERT_EQ(ReadBody(aircraft,
                       "<BasicData><FuelOnBoard>nan</FuelOnBoard><StartupFuel>inf</StartupFuel>"
                       "<ClimbFuelFlow>-inf</ClimbFuelFlow><ClimbTAS>1e999</ClimbTAS><FuelFlow>NAN</FuelFlow>"
                       "<TAS>infinity</TAS><DescendFuelFlow>-nan</DescendFuelFlow><DescendTAS>nan(7)</DescendTAS>"
                       "</BasicData>"
                       "<MomentArms><MomentArm><Name>Pilot</Name><DefaultWeight>170</DefaultWeight>"
                       "<LoadedWeight>nan</LoadedWeight><Inches>inf</Inches></MomentArm>"
                       "<MomentArm><Name>Fuel</Name><DefaultWeight>inf</DefaultWeight><Inches>48</Inches></MomentArm>"
                       "</MomentArms>"
                       "<Envelope><EnvPt><Inches>nan</Inches><Weight>1e400</Weight></EnvPt></Envelope>"),
              1);
    // The default is not 0 everywhere. The pilot's unusable loaded weight falls back to that arm's
    // default weight, 170. The fuel arm's default weight is itself unusable and becomes 0, and its
    // missing loaded weight then follows it to 0.
    const struct {
        const char* value;
        double read, expected;
    } cases[] = {
        {"FuelOnBoard", aircraft.GetFuelOnBoard(), 0},
        {"StartupFuel", aircraft.GetStartupFuel(), 0},
        {"ClimbFuelFlow", aircraft.GetClimbFuelFlow(), 0},
        {"ClimbTAS", aircraft.GetClimbTAS(), 0},
        {"FuelFlow", aircraft.GetFuelFlow(), 0},
        {"TAS", aircraft.GetTAS(), 0},
        {"DescendFuelFlow", aircraft.GetDescendFuelFlow(), 0},
        {"DescendTAS", aircraft.GetDescendTAS(), 0},
        {"Pilot LoadedWeight", aircraft.GetMomentArms().GetArm(0)->GetLoadedWeight(), 170},
        {"Pilot Inches", aircraft.GetMomentArms().GetArm(0)->GetInches(), 0},
        {"Fuel DefaultWeight", aircraft.GetMomentArms().GetArm(1)->GetDefaultWeight(), 0},
        {"Fuel LoadedWeight", aircraft.GetMomentArms().GetArm(1)->GetLoadedWeight(), 0},
        {"EnvPt Inches", aircraft.GetEnvelope().GetPoint(0)->GetInches(), 0},
        {"EnvPt Weight", aircraft.GetEnvelope().GetPoint(0)->GetWeight(), 0},
    };
    // A nan compares unequal to everything, itself included, so one that slipped through would
    // fail here.
    for (const auto& c : cases)
        EXPECT_EQ(c.read, c.expected) << c.value;
}

TEST_F(AircraftFile, FilesThatDoNotRead)
{
    // Three ways to get 0: no file at the path, well-formed XML with another root, and the right
    // root with an element that is closed out of order.
    CAircraft missing;
    EXPECT_EQ(missing.ReadFile(At("none.acft")), 0);

    CAircraft wrongRoot;
    WriteWholeFile(At("pilot.acft"), "<Pilot><BasicData><Model>M</Model></BasicData></Pilot>");
    EXPECT_EQ(wrongRoot.ReadFile(At("pilot.acft")), 0);

    CAircraft malformed;
    WriteWholeFile(At("broken.acft"), "<Aircraft><BasicData><Model>M</BasicData></Aircraft>");
    EXPECT_EQ(malformed.ReadFile(At("broken.acft")), 0);
}

TEST_F(AircraftFile, EmptyFileAndOtherVersionReadWithDefaults)
{
    // An empty file is not an error: it reads as 1 and leaves the defaults, unlike the malformed
    // file above.
    CAircraft empty;
    WriteWholeFile(At("empty.acft"), "");
    EXPECT_EQ(empty.ReadFile(At("empty.acft")), 1);
    EXPECT_EQ(empty.GetDescription(), "");

    // Another version also returns 1 and keeps the path, but its contents are ignored, so a return
    // of 1 does not prove that values were read. Version 1 reads in full, and so does a root
    // without a version, as the other tests use.
    CAircraft newer;
    EXPECT_EQ(ReadBody(newer, "<BasicData><Model>M</Model></BasicData>", " Version=\"2\""), 1);
    EXPECT_EQ(newer.GetModel(), "");
    EXPECT_EQ(newer.GetFilePath(), At("test.acft"));

    CAircraft first;
    EXPECT_EQ(ReadBody(first, "<BasicData><Model>M</Model></BasicData>", " Version=\"1\""), 1);
    EXPECT_EQ(first.GetModel(), "M");
}

TEST_F(AircraftFile, IdComesFromTheFileName)
{
    // Until a file is read, the aircraft has no id.
    CAircraft fresh;
    EXPECT_EQ(fresh.GetId(), CAircraft::kNoId);

    CAircraft a;
    CAircraft b;
    // Same name but for case, in two folders: both must get the same id, so neither the folder nor
    // the case takes part in it.
    WriteWholeFile(At("one/Plane.acft"), "");
    WriteWholeFile(At("two/PLANE.ACFT"), "");
    a.ReadFile(At("one/Plane.acft"));
    b.ReadFile(At("two/PLANE.ACFT"));
    EXPECT_NE(a.GetId(), CAircraft::kNoId);
    EXPECT_GE(a.GetId(), 0);
    EXPECT_EQ(a.GetId(), b.GetId());
    // No such file was written: the name alone is enough to work out an id.
    EXPECT_NE(a.GetId(), CAircraft::IdForFile("Other.acft"));
}

TEST_F(AircraftFile, SaveFailureIsReportedAndLeavesNoFile)
{
    CAircraft aircraft;
    // Save does not create missing folders, so it returns false and the folder is still absent
    // afterwards.
    aircraft.SetFilePath(At("no such folder/x.acft"));
    EXPECT_FALSE(aircraft.Save());
    EXPECT_FALSE(std::filesystem::exists(At("no such folder")));
}

TEST_F(AircraftFile, DeleteFileRemovesItAndThrowsWhenItCannot)
{
    CAircraft aircraft;
    aircraft.SetFilePath(At("gone.acft"));
    ASSERT_TRUE(aircraft.Save());
    aircraft.DeleteFile();
    EXPECT_FALSE(std::filesystem::exists(At("gone.acft")));
    // The file is already gone, so a second delete has nothing to remove and must throw.
    EXPECT_THROW(aircraft.DeleteFile(), CFileException);
}

TEST_F(AircraftFile, CopyIsDeepAndCarriesIdAndMarks)
{
    CAircraft source;
    ASSERT_EQ(source.ReadFile(kSample), 1);
    // Marked so that the copy can be told apart from a fresh read of the file, which would have no
    // marks.
    source.GetCheckLists().GetList(0)->GetItem(1)->SetMark(1);

    CAircraft copy;
    // A corner of its own before copying: the size of 5 below shows that CopyFrom replaces the
    // contents, as appending would give 6.
    copy.GetEnvelope().Add(new CCGPoint(1, 1));
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetId(), source.GetId());
    EXPECT_EQ(copy.GetFilePath(), kSample);
    EXPECT_EQ(copy.GetDescription(), source.GetDescription());
    EXPECT_EQ(copy.GetCheckLists().GetList(0)->GetItem(1)->GetMark(), 1);
    EXPECT_EQ(copy.GetEnvelope().GetSize(), 5);
    // Different objects behind equal values, which is what lets the copy be edited without
    // touching the source.
    EXPECT_NE(copy.GetMomentArms().GetArm(0), source.GetMomentArms().GetArm(0));

    // Changing the copy leaves the source as it was.
    copy.GetCheckLists().GetList(0)->SetName("changed");
    copy.GetMomentArms().GetArm(0)->InitWeight(1);
    EXPECT_EQ(source.GetCheckLists().GetList(0)->GetName(), "Before take-off");
    EXPECT_DOUBLE_EQ(source.GetMomentArms().GetArm(0)->GetLoadedWeight(), 340);

    // The mark travels with CopyFrom but not through a file: saving the copy and reading it again
    // gives 0.
    copy.SetFilePath(At("copy.acft"));
    ASSERT_TRUE(copy.Save());
    CAircraft reread;
    ASSERT_EQ(reread.ReadFile(At("copy.acft")), 1);
    EXPECT_EQ(reread.GetCheckLists().GetList(0)->GetItem(1)->GetMark(), 0);
}

} // namespace
