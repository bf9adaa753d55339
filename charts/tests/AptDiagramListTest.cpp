// Airport diagrams: lookups by identifier and damaged indexes.

#include "AptDiagramList.h"

#include "ChartFileWriter.h"
#include "DataFileWriter.h"
#include "FileException.h"
#include "FilledImage.h"
#include "ScratchFolder.h"

#include <memory>

namespace {

class AptDiagramList : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        WriteDiagrams(FolderAt("US"), {{"KSEA", &first}, {"KPAE", &second}, {"KSEA", &third}});
    }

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
    std::filesystem::remove(At("US/Diagrams/Diagrams.SED"));
    EXPECT_THROW(CentreColour(list, "KPAE"), CFileException);
}

TEST_F(AptDiagramList, DamagedIndexIsAnError)
{
    const std::string index = ReadWholeFile(At("US/Diagrams/Diagrams.SEI"));
    std::string longCount = index;
    longCount[106 + 8] = 4;   // four entries where three are stored
    std::string longName = index;
    longName[106 + 16] = 0x7F;
    for (const std::string& bytes : {index.substr(0, index.size() - 2), longCount, longName, index.substr(0, 100)}) {
        WriteWholeFile(At("US/Diagrams/Diagrams.SEI"), bytes);
        CAptDiagramList list;
        EXPECT_FALSE(list.LoadIndex(FolderAt("US")));
        EXPECT_EQ(list.GetSize(), 0);
    }
    CAptDiagramList none;
    EXPECT_FALSE(none.LoadIndex(FolderAt("Nowhere")));
}

} // namespace
