// The reports tab's list: file names newest first whatever their kind, the
// text of each entry, and new report names that never replace a report.

#include "PdfTestSupport.h"

#include "ReportFiles.h"
#include "ReportList.h"
#include "RootTime.h"

#include <fstream>

namespace {

class ReportListTest : public PdfTest {
protected:
    void Touch(const std::string& name) { std::ofstream(PathOf(name)) << "%PDF-1.4\r\n"; }
};

TEST_F(ReportListTest, ListsPdfFilesNewestFirstAcrossKinds)
{
    // FL and TK share the stamp 20120105143000, so the _2 copy has to win the tie. WB is one
    // second older, and its upper-case extension still counts as a PDF. XY stays in the list,
    // while notes.txt drops out.
    for (const char* name : {"FP20111231235959.pdf", "FL20120105143000.pdf", "WB20120105142959.PDF",
                             "TK20120105143000_2.pdf", "notes.txt", "XY20100101000000.pdf"})
        Touch(name);
    EXPECT_EQ(CReportList::ListNewestFirst(m_folder.string()),
              (std::vector<std::string>{"TK20120105143000_2.pdf", "FL20120105143000.pdf", "WB20120105142959.PDF",
                                        "FP20111231235959.pdf", "XY20100101000000.pdf"}));
    // A folder that does not exist gives an empty list, not an exception.
    EXPECT_TRUE(CReportList::ListNewestFirst(PathOf("missing")).empty());
}

TEST_F(ReportListTest, EntryShowsTheKindAndTheLongDate)
{
    // The _2 suffix does not show in the text, XY gets the date without a label, and a stamp cut
    // short after the year reads its missing parts as zero.
    const std::pair<const char*, std::string> cases[] = {
        {"FL20120105143000.pdf", "Flight Log " + CRootTime(2012, 1, 5, 14, 30, 0).FormatLongDate()},
        {"FP20120105143000.pdf", "Flight Plan " + CRootTime(2012, 1, 5, 14, 30, 0).FormatLongDate()},
        {"TK20120105143000_2.pdf", "Trip Kit " + CRootTime(2012, 1, 5, 14, 30, 0).FormatLongDate()},
        {"WB20120105143000.pdf", "Weight & Balance " + CRootTime(2012, 1, 5, 14, 30, 0).FormatLongDate()},
        {"XY20120105143000.pdf", CRootTime(2012, 1, 5, 14, 30, 0).FormatLongDate()},
        {"FL2012.pdf", "Flight Log " + CRootTime(2012, 0, 0, 0, 0, 0).FormatLongDate()},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(CReportList::EntryText(name), text) << name;
    // The table builds its dates with FormatLongDate itself, so this literal is what pins the
    // wording.
    EXPECT_EQ(CReportList::EntryText("FL20120105143000.pdf"), "Flight Log January 5, 2012 (14:30)");
}

TEST_F(ReportListTest, TwoReportsInOneSecondKeepBothFiles)
{
    const CReportFiles files(m_folder.string() + "/", [] { return std::time_t{1714606200}; });
    std::filesystem::create_directories(m_folder / "Reports");
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        // The file is written before the next name is asked for, so the plain name is taken and
        // the next calls move on to _2 and _3.
        const std::string path = files.MakeReportPath("FL");
        std::ofstream(path) << i;
        names.push_back(std::filesystem::path(path).filename().string());
    }
    // Report names hold local time; a stamp spelled out here would fit one time zone.
    const std::string stamp = CReportFiles::MakeTimeStamp(1714606200);
    EXPECT_EQ(names, (std::vector<std::string>{"FL" + stamp + ".pdf", "FL" + stamp + "_2.pdf",
                                               "FL" + stamp + "_3.pdf"}));
    // The later copies list first and show the same time.
    const auto listed = CReportList::ListNewestFirst((m_folder / "Reports").string());
    EXPECT_EQ(listed, (std::vector<std::string>{names[2], names[1], names[0]}));
    EXPECT_EQ(CReportList::EntryText(names[1]), CReportList::EntryText(names[0]));
}

} // namespace
