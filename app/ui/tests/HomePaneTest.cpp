// The Home tab lists the titles of the maker's feed in document order, from
// a reply of any length, and nothing from a feed that is not one.

#include "HomeFeed.h"
#include "ServerBase.h"
#include "TabHomePane.h"
#include "TestHttpServer.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Feeds are parsed from literal strings and their item titles compared, then a 200-item feed is
// served by a local HTTP server and read through a real pane. The pane finds its server through
// the global theServerBase, so that must point at the test server while the pane is constructed.
std::vector<std::string> Titles(const std::vector<SFeedItem>& items)
{
    std::vector<std::string> titles;
    for (const SFeedItem& item : items)
        titles.push_back(item.title);
    return titles;
}

TEST(HomeFeed, ListsTheChannelsItems)
{
    struct SCase {
        const char* feed;
        std::vector<std::string> titles;
    };
    const SCase cases[] = {
        {"<rss><channel><item><title>One</title><link>a</link></item><item><link>b</link></item>"
         "<item><title>Three</title></item></channel></rss>",
         {"One", "", "Three"}},
        {"<rss><item><title>Loose</title></item></rss>", {}},   // no channel
        {"<rss><channel><title>News</title></channel></rss>", {}},
        {"<rss><channel><item><title>Cut", {}},
        {"", {}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Titles(ParseFeed(c.feed)), c.titles) << c.feed;
    // The second item has no title yet keeps its place as an empty one, and its link stays with
    // it.
    const std::vector<SFeedItem> items = ParseFeed(cases[0].feed);
    EXPECT_EQ(items[1].link, "b");
}

TEST(HomeFeed, ThePaneReadsALongFeedWholeOnce)
{
    std::string feed = "<rss><channel>";
    for (int i = 0; i < 200; ++i)
        feed += "<item><title>Item " + std::to_string(i) + "</title><link>http://127.0.0.1/" +
                std::to_string(i) + "</link></item>";
    feed += "</channel></rss>";
    ASSERT_GT(feed.size(), 4096u);
    CTestHttpServer server;
    server.SetResponse("/rss.php", 200, feed);
    const std::string before = theServerBase;
    theServerBase = server.BaseUrl();
    CTabHomePane pane(321, nullptr);
    // Restored before the first assertion on the pane, since a failed ASSERT returns at once and
    // would leave later tests the wrong address.
    theServerBase = before;
    ASSERT_EQ(pane.GetList()->count(), 200);
    EXPECT_EQ(pane.GetList()->item(199)->text().toStdString(), "Item 199");
    EXPECT_EQ(pane.GetItems()[0].link, "http://127.0.0.1/0");
    EXPECT_EQ(server.RequestCount("/rss.php"), 1);

    // The same well-formed body comes with status 500, so only the status can make the result
    // empty.
    server.SetResponse("/rss.php", 500, feed);
    EXPECT_TRUE(DownloadFeed(server.BaseUrl()).empty());
}

} // namespace
