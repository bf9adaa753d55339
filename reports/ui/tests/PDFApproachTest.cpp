// Approach plates on report pages: the minimums pages left out unless asked
// for, a single plate fitted within the portrait page, and two plates per
// landscape page.

#include "PDFApproach.h"

#include "ChartFileWriter.h"
#include "FilledImage.h"
#include "PDF.h"
#include "PDFStream.h"
#include "Pilot.h"
#include "Plates.h"
#include "ScratchFolder.h"
#include "Waypoint.h"

#include <regex>

namespace {

// Gives each test a plate book on disk with five pages for one airport, two of them minimums
// pages, and a helper that prints them and reports where the pictures landed.
class PDFApproachTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        // The base class goes first, as the book is written into its scratch folder.
        ScratchFolderTest::SetUp();
        std::vector<SPlatePage> pages;
        for (const char* title : {"ILS RWY 16R", "TAKE-OFF MINIMUMS", "RNAV (GPS) RWY 34L", "RADAR MINIMUMS",
                                  "VOR RWY 16L"}) {
            SPlatePage page;
            page.record.ident = "SEA";
            page.record.title = title;
            // The page only points at the picture, a fixture member that outlives the writing of
            // the book.
            page.image = &picture;
            pages.push_back(page);
        }
        WritePlateBook(FolderAt("US/TPPs/NW"), "NW1", 5, "2026:01:22", pages, {});
        // Loaded after the book is written, so that there is something to find.
        plates.LoadBooks(FolderAt("US"), false);
        // The book files its pages under SEA while the airport is KSEA, so the page counts below
        // also depend on the lookup matching the two.
        airport.SetIdent("KSEA");
    }

    // The placement ("w 0 0 h x y cm") of every picture, page by page, and
    // the pages' sizes.
    struct SLayout {
        std::vector<std::string> mediaBoxes;
        std::vector<std::vector<std::string>> placements;
    };
    // Page sizes are taken from the text of the saved file, picture placements from the content
    // streams still in memory. The file must therefore be saved before it is read.
    SLayout Print(CPDFApproach::SMinimums minimums, int layout)
    {
        CPDF pdf(At("plates.pdf"));
        CPDFApproach().AddApproachPages(pdf, pilot, plates, {&airport}, minimums, layout);
        pdf.Save();
        const std::string file = ReadWholeFile(At("plates.pdf"));
        SLayout result;
        const std::regex box("/MediaBox \\[0 0 (\\d+ \\d+)\\]");
        for (std::sregex_iterator it(file.begin(), file.end(), box), end; it != end; ++it)
            result.mediaBoxes.push_back((*it)[1]);
        // Matches only whole, unsigned numbers with zero skew; a rotated or fractional placement
        // would be missing from the result.
        const std::regex cm("(\\d+ 0 0 \\d+ \\d+ \\d+) cm");
        for (int i = 0; i < pdf.GetSize(); ++i) {
            const auto* stream = dynamic_cast<const CPDFStream*>(pdf.GetAt(i));
            if (!stream)
                continue;
            // Each stream gets its own entry even when it places no picture, so a page without a
            // plate shows up as an empty list.
            result.placements.emplace_back();
            const std::string& content = stream->GetContent();
            for (std::sregex_iterator it(content.begin(), content.end(), cm), end; it != end; ++it)
                result.placements.back().push_back((*it)[1]);
        }
        return result;
    }

    CFilledImage picture{40, 60, 0x808080};
    CPlates plates;
    CWaypoint airport;
    CPilot pilot;
};

TEST_F(PDFApproachTest, MinimumsPagesPrintOnlyWhenAskedFor)
{
    // Five pages less two minimums pages leave 3. Asking for take-off minimums makes 4, and asking
    // for all kinds makes 5, because the book has no alternate minimums page.
    const struct {
        CPDFApproach::SMinimums minimums;
        std::size_t pages;
    } cases[] = {{{false, false, false}, 3}, {{true, false, false}, 4}, {{true, true, true}, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(Print(c.minimums, CPDFApproach::kOnePerPage).mediaBoxes.size(), c.pages);
    // Asked directly, since the book has neither this spelling without the hyphen nor an alternate
    // minimums page. The second flag alone governs the alternate title.
    EXPECT_TRUE(CPDFApproach::IsLeftOut("TAKEOFF MINIMUMS", {}));
    EXPECT_TRUE(CPDFApproach::IsLeftOut("ALTERNATE MINIMUMS", {true, false, true}));
    EXPECT_FALSE(CPDFApproach::IsLeftOut("ALTERNATE MINIMUMS", {false, true, false}));
}

TEST_F(PDFApproachTest, ASinglePlateFitsWithinThePortraitPage)
{
    const SLayout layout = Print({}, CPDFApproach::kOnePerPage);
    // Three plates remain once the minimums are left out, one to each portrait page.
    ASSERT_EQ(layout.mediaBoxes, (std::vector<std::string>(3, "612 792")));
    for (const auto& page : layout.placements) {
        // Checked before the entry is read, as page[0] needs a picture to be there.
        ASSERT_EQ(page.size(), 1u);
        int width = 0, height = 0, x = 0, y = 0;
        ASSERT_EQ(std::sscanf(page[0].c_str(), "%d 0 0 %d %d %d", &width, &height, &x, &y), 4);
        EXPECT_GE(x, 0);
        EXPECT_LE(x + width, 612);
        EXPECT_GE(y, 25) << "clear of the page number";
        EXPECT_LE(y + height, 792);
        // The expected shape is about 0.627, not the 0.667 of the 40 by 60 test picture, and the
        // tolerance is tight enough to tell them apart.
        EXPECT_NEAR(static_cast<double>(width) / height, 800.0 / 1275, 0.01) << "the plate keeps its shape";
    }
}

TEST_F(PDFApproachTest, ThreePlatesTwoUpMakeTwoLandscapePages)
{
    const SLayout layout = Print({}, CPDFApproach::kTwoPerPage);
    EXPECT_EQ(layout.mediaBoxes, (std::vector<std::string>(2, "792 612")));
    // The first plate spans 10 to 370 and the second 400 to 760, within the width of 792; both
    // reach up to 603 of 612. The third plate, alone on its page, keeps the left place instead of
    // being centred.
    EXPECT_EQ(layout.placements, (std::vector<std::vector<std::string>>{{"360 0 0 573 10 30", "360 0 0 573 400 30"},
                                                                        {"360 0 0 573 10 30"}}));
}

} // namespace
