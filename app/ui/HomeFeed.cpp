/*
 * Fetches an RSS text over HTTP and walks its nodes into title and link pairs, with a failed
 * request or parse giving an empty list.
 */
#include "HomeFeed.h"

#include "HttpClient.h"
#include "XercesXMLParser.h"

std::vector<SFeedItem> ParseFeed(const std::string& text)
{
    std::vector<SFeedItem> items;
    CXercesXMLParser parser;
    if (!parser.SetDoc(text))
        return items;
    // A missing level leaves the next pointer null, so the loop is skipped.
    CMarkupNode* rss = parser.FindChildNode("rss", parser.GetRootNode());
    CMarkupNode* channel = rss ? parser.FindChildNode("channel", rss) : nullptr;
    CMarkupNode* item = channel ? parser.FindChildNode("item", channel) : nullptr;
    while (item) {
        // An item lacking a title or link stays in the list with an empty string there.
        items.push_back({parser.GetChildString("title", item, ""), parser.GetChildString("link", item, "")});
        item = parser.FindNextNode("item", item);
    }
    return items;
}

std::vector<SFeedItem> DownloadFeed(const std::string& serverBase)
{
    const SHttpReply reply = CHttpClient().Get(serverBase + "rss.php");
    return reply.IsSuccess() ? ParseFeed(reply.body) : std::vector<SFeedItem>{};
}
