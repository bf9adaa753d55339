#pragma once
// The maker's news feed of the Home tab: the title and link of each item of
// an RSS document, fetched from the script server's "rss.php".

#include <string>
#include <vector>

struct SFeedItem {
    std::string title;
    std::string link;
};

// The items of rss/channel in document order; none when the text is not
// well-formed or lacks rss, channel or item.
std::vector<SFeedItem> ParseFeed(const std::string& text);
// Fetches and parses the feed below the server base; none when the server
// does not answer or answers with an error.
std::vector<SFeedItem> DownloadFeed(const std::string& serverBase);
