// The Web Info tab's site list from the websites.dat files below Services.

#include "QzPaths.h"
#include "ScratchFolder.h"
#include "WebSite.h"
#include "WebSiteList.h"

#include <gtest/gtest.h>

#include <algorithm>

// Checks how site lists are parsed from text and gathered from a folder tree. The fixture holds a
// list for the parsing test and empties it before the scratch folder's own teardown runs; the
// lists built from folders are emptied by their tests. Names are therefore copied out before
// DeleteAll, since the sites are gone afterwards.
class WebSiteListTest : public ScratchFolderTest {
protected:
    void TearDown() override
    {
        sites.DeleteAll();
        ScratchFolderTest::TearDown();
    }
    // Copies the sites into name and address pairs in list order, so that one comparison covers
    // count, order and content.
    std::vector<std::pair<std::string, std::string>> Entries() const
    {
        std::vector<std::pair<std::string, std::string>> entries;
        for (int i = 0; i < sites.GetSize(); ++i)
            entries.emplace_back(sites.GetSite(i)->GetName(), sites.GetSite(i)->GetURL());
        return entries;
    }

    CWebSiteList sites;
};

TEST_F(WebSiteListTest, LinesOfExactlyTwoFieldsMakeSites)
{
    // A line needs one tab and a non-empty address. The name may be empty, so the line that starts
    // with a tab counts while "trailing" does not. The last line counts without a line end, which
    // makes three.
    EXPECT_EQ(sites.ReadSites("FAA\thttps://www.faa.gov\r\n"
                              "no tab\n"
                              "a\tb\tc\n"
                              "trailing\t\n"
                              "\thttps://empty.example\n"
                              "\n"
                              "NOAA\thttps://www.noaa.gov"),
              3);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FAA", "https://www.faa.gov"}, {"", "https://empty.example"}, {"NOAA", "https://www.noaa.gov"}};
    EXPECT_EQ(Entries(), expected);
}

TEST_F(WebSiteListTest, EveryFileBelowServicesCountsWhateverItsCase)
{
    WriteWholeFile(At("Services/Quazel/websites.dat"), "One\thttps://one.example\n");
    WriteWholeFile(At("Services/Zulu/Deep/WEBSITES.DAT"), "Two\thttps://two.example\nThree\thttps://three.example\n");
    // The name has to match apart from its case, so "Four" must not turn up.
    WriteWholeFile(At("Services/Zulu/other.dat"), "Four\thttps://four.example\n");
    CWebSiteList found(FolderAt("Services"));
    std::vector<std::string> names;
    for (int i = 0; i < found.GetSize(); ++i)
        names.push_back(found.GetSite(i)->GetName());
    found.DeleteAll();
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two", "Three"}));

    // A folder without any list gives an empty one.
    CWebSiteList none(FolderAt("Nowhere"));
    EXPECT_EQ(none.GetSize(), 0);
}

// The sample data set brings its list of agencies' sites: every line an entry.
TEST(SampleWebSiteListTest, EveryLineOfTheSampleListIsASite)
{
    const std::string services = std::string(qz::SourceDir()) + "/data/Services/";
    const std::string text = ReadWholeFile(services + "Quazel/websites.dat");
    CWebSiteList sample(services);
    const int count = sample.GetSize();
    int https = 0;
    for (int i = 0; i < count; ++i)
        https += sample.GetSite(i)->GetURL().rfind("https://", 0) == 0 ? 1 : 0;
    sample.DeleteAll();
    // Without this minimum, an unreadable file would pass the next checks with zero equal to zero.
    EXPECT_GE(count, 5);
    // This also requires a line end after the last entry and no further list below the sample's
    // Services folder.
    EXPECT_EQ(count, std::count(text.begin(), text.end(), '\n'));
    EXPECT_EQ(https, count);
}
