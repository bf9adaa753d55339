/*
 * Checks one line of tab-separated text and turns it into an offer. Parse splits the line, drops
 * revisions that are not newer, then tests the address, the path, the file name and the digest,
 * and fills the offer only after the last test. A refused line therefore leaves the caller's offer
 * as it was.
 */
#include "SoftwareOffer.h"

#include "WebAddress.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t kDigestChars = 64;
// Names of four characters or fewer carry no program.
constexpr std::size_t kShortestName = 5;

// Empty fields are kept so that positions hold: "a\t\tb" gives three fields, and an empty line
// gives one empty field.
std::vector<std::string> SplitAtTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool IsPlainFileName(const std::string& name)
{
    if (name.size() < kShortestName || name == "..")
        return false;
    // Through unsigned char, because isalnum is undefined for negative values.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == '_';
    }) && name.front() != '.';
}

bool IsHexDigest(const std::string& text)
{
    return text.size() == kDigestChars &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

} // namespace

bool SSoftwareOffer::Parse(const std::string& line, int runningRevision, const std::string& serverBase,
                           SSoftwareOffer& offer)
{
    const std::vector<std::string> fields = SplitAtTabs(line);
    if (fields.size() < 3)
        return false;
    // Text that is no number reads as 0 and so is refused unless runningRevision is negative.
    const long revision = std::strtol(fields[2].c_str(), nullptr, 10);
    if (revision <= runningRevision)
        return false;
    const std::string& base = fields[0];
    const std::string& path = fields[1];
    const std::string origin = WebOriginOf(base);
    // An empty origin is refused by itself, or two unreadable addresses would compare as equal.
    // Any ".." is refused, even inside a name such as "a..b".
    if (origin.empty() || origin != WebOriginOf(serverBase) || !IsPrivateWebAddress(base) || path.find("..") != std::string::npos ||
        path.find_first_of("?#\\") != std::string::npos)
        return false;
    // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (!IsPlainFileName(name) || fields.size() < 4 || !IsHexDigest(fields[3]))
        return false;
    offer.url = base + "/" + path;
    offer.fileName = name;
    offer.sha256 = Lower(fields[3]);
    offer.revision = static_cast<int>(revision);
    return true;
}
