// The command line and the layout choose the edition, its template and title;
// receiver errors read as the user's message.

#include "Edition.h"
#include "QzCommandLineInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// One command line with the results expected from it; portable stands for the layout, which can
// overrule the edition asked for.
struct EditionCase {
    std::vector<std::string> arguments;
    bool portable;
    int edition;
    int templateId;
    const char* title;
};

// Follows the start-up chain: the parser fills m_nProduct, FixEdition turns that into a usable
// edition, and GetEditionInfo looks up its template and title.
TEST(Edition, CommandLineAndLayoutChooseEditionTemplateAndTitle)
{
    // An unknown 99 falls back to 40, while 12 is kept as the edition and only borrows the
    // template and title of 40. In the portable layout 41 becomes 42, with template 297 instead of
    // the 194 that 42 has otherwise.
    const EditionCase cases[] = {
        {{}, false, 40, 128, "Aurifal"},
        {{"product=41"}, false, 41, 195, "Aurifal Plus"},
        {{"product=99"}, false, 40, 128, "Aurifal"},
        {{"PRODUCT=42"}, false, 42, 194, "Mapcrate Professional"},
        {{"product"}, false, 40, 128, "Aurifal"},
        {{"product=4=1"}, false, 40, 128, "Aurifal"},
        {{"product=41="}, false, 40, 128, "Aurifal"},   // two "=": changes nothing
        {{"product==41"}, false, 40, 128, "Aurifal"},
        {{"product="}, false, 40, 128, "Aurifal"},
        {{"product=0"}, false, 40, 128, "Aurifal"},
        {{"product=12"}, false, 12, 128, "Aurifal"},   // below 40: the base edition's template
        {{"local", "FlightPlans/trip.dts"}, false, 40, 128, "Aurifal"},
        {{"product=41"}, true, 42, 297, "Tallyfob"},
    };
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
        CQzCommandLineInfo info;
        info.ParseCommandLine(c.arguments);
        // Must also cope with -1, the value m_nProduct keeps when no product was given; that ends
        // as 40.
        const int edition = FixEdition(info.m_nProduct, c.portable);
        EXPECT_EQ(edition, c.edition);
        const SEditionInfo& e = GetEditionInfo(edition, c.portable);
        EXPECT_EQ(e.templateId, c.templateId);
        EXPECT_STREQ(e.title, c.title);
        EXPECT_EQ(GetTemplateField(e.documentTemplate, 4), ".dts");
    }
}

TEST(Edition, LocalIsParsedAndTheFirstOtherParameterNamesTheRouteFile)
{
    CQzCommandLineInfo info;
    // The unknown "-flag" is passed over, LOCAL counts in capitals too, and the second route file
    // does not replace the first.
    info.ParseCommandLine({"-flag", "LOCAL", "Flight Plans/Route.DTS", "second.dts"});
    EXPECT_EQ(info.m_nLocal, 1);
    EXPECT_EQ(info.m_nProduct, -1);
    EXPECT_EQ(info.m_strFileName, "Flight Plans/Route.DTS");
}

// A route file named like a switch, in the folder the program starts in, is
// the route file.
TEST(Edition, ARouteFileNamedLikeASwitchIsTheRouteFile)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("qz-command-line-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path started = std::filesystem::current_path();
    // The names are given without a folder, so they lead to the files only while this is the
    // current one.
    std::filesystem::current_path(folder);
    for (const char* name : {"local trip.dts", "Product=41.dts"}) {
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // the parser runs.
        std::ofstream(folder / name) << "<Route/>";
        CQzCommandLineInfo info;
        info.ParseCommandLine({name});
        EXPECT_EQ(info.m_strFileName, name);
        EXPECT_EQ(info.m_nLocal, 0) << name;
        EXPECT_EQ(info.m_nProduct, -1) << name;
    }
    // Leave the folder before removing it. The checks above are EXPECT, not ASSERT, so a failed
    // one still gets here and later tests start in the right folder.
    std::filesystem::current_path(started);
    std::filesystem::remove_all(folder);
}

TEST(Edition, TemplateFieldsSplitAtNewlines)
{
    const SEditionInfo& base = GetEditionInfo(40, false);
    EXPECT_EQ(GetTemplateField(base.documentTemplate, 0), "Aurifal Quazel");
    // Two newlines in a row keep an empty field between them; dropping it would shift the numbers
    // of all later fields.
    EXPECT_EQ(GetTemplateField(base.documentTemplate, 1), "");
    EXPECT_EQ(GetTemplateField(base.documentTemplate, 6), "QzEngine.Document");
    EXPECT_EQ(GetTemplateField(base.documentTemplate, 7), "");
}

} // namespace
