// Airport diagrams: lookups by identifier and damaged indexes.

#include "AptDiagramList.h"

#include "ChartFileWriter.h"
#include "DataFileWriter.h"
#include "FileException.h"
#include "FilledImage.h"
#include "ScratchFolder.h"

#include <memory>

namespace {

// Writes three diagrams for each test, KSEA twice, each in a colour of its own so that one pixel
// tells which entry a lookup chose.
class AptDiagramList : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        WriteDiagrams(FolderAt("US"), {{"KSEA", &first}, {"KPAE", &second}, {"KSEA", &third}});
    }

    // Gives -1 when the lookup returns no image, a value that none of the fixture's colours has.
    int CentreColour(const CAptDiagramList& list, const std::string& ident)
    {
        const std::unique_ptr<CGDImage> image(list.LoadDiagramImage(ident));
        return image ? image->GetPixel(5, 5) : -1;
    }

    CFilledImage first{10, 10, 0x100000};
    CFilledImage second{10, 10, 0x200000};
    CFilledImage third{10, 10, 0x300000};
};

TEST_F(AptDiagramList, LooksUpInUpperCaseAndTakesTheLaterOfTwins)
{
    CAptDiagramList list;
    ASSERT_TRUE(list.LoadIndex(FolderAt("US")));
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(CentreColour(list, "kpae"), 0x200000);
    EXPECT_EQ(CentreColour(list, "KSEA"), 0x300000);
    EXPECT_EQ(CentreColour(list, "SEA"), -1);   // no K handling
    // The index was loaded before the picture file goes, so a known identifier now throws, while
    // an unknown one merely gave no image.
    std::filesystem::remove(At("US/Diagrams/Diagrams.SED"));
    EXPECT_THROW(CentreColour(list, "KPAE"), CFileException);
}

// A cut or damaged index is told, and the airports of the entries read
// whole before the damage keep their diagrams.
TEST_F(AptDiagramList, DamagedIndexIsAnErrorThatKeepsTheEntriesBeforeIt)
{
    const std::string index = ReadWholeFile(At("US/Diagrams/Diagrams.SEI"));
    std::string longCount = index;
    // The count lies little-endian in bytes 8 to 11 after the 106 byte header; this is its lowest
    // byte, so 3 becomes 4.
    longCount[106 + 8] = 4;   // four entries where three are stored
    std::string firstNameLong = index;
    firstNameLong[106 + 16] = 0x7F;
    std::string negativeCount = index;
    // The highest byte of the count: 0x80 sets the sign bit and turns 3 into -2147483645.
    negativeCount[106 + 11] = char(0x80);
    struct Case {
        const char* name;
        std::string bytes;
        int entriesKept;
    };
    // Losing two bytes spoils only the third entry, so two are kept.
    const Case cases[] = {
        {"last offset cut", index.substr(0, index.size() - 2), 2},
        {"more entries claimed than stored", longCount, 3},
        {"first name longer than the file", firstNameLong, 0},
        {"negative count", negativeCount, 0},
        {"header cut", index.substr(0, 100), 0},
    };
    for (const Case& c : cases) {
        WriteWholeFile(At("US/Diagrams/Diagrams.SEI"), c.bytes);
        CAptDiagramList list;
        EXPECT_FALSE(list.LoadIndex(FolderAt("US"))) << c.name;
        EXPECT_EQ(list.GetSize(), c.entriesKept) << c.name;
        // KPAE is the second entry and has one colour in both cases. KSEA would not do: it gives
        // the first diagram with two entries kept, but the third with three.
        if (c.entriesKept >= 2) {
            EXPECT_EQ(CentreColour(list, "KPAE"), 0x200000) << c.name;
        }
    }
    CAptDiagramList none;
    EXPECT_FALSE(none.LoadIndex(FolderAt("Nowhere")));
}

} // namespace
