/*
 * Turns site files into list entries: the folder constructor picks files by name, reads each one
 * whole and hands the text to ReadSites, which splits it into lines and adds a site for each
 * usable one. The constructor drops the count ReadSites returns, so a file without usable lines
 * passes silently. Reading does not clear the list first.
 */
#include "WebSiteList.h"

#include "SnapshotFiles.h"
#include "WebSite.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Must stay in lower case, because it is compared with a lowered file name.
constexpr const char* kFileName = "websites.dat";

// The fields of a line; a TAB at its end starts no field.
std::vector<std::string> SplitSiteLine(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) {
            // "a<TAB>b<TAB>" gives two fields, while an empty line gives one empty field.
            if (start < line.size() || fields.empty())
                fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

std::string LowerCase(std::string text)
{
    // The unsigned char parameter keeps negative char values from tolower, where they are
    // undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

CWebSiteList::CWebSiteList(const std::string& servicesFolder)
{
    for (const SSnapshotFile& found : ListFiles(servicesFolder, "*.*", "")) {
        if (LowerCase(found.name) != kFileName)
            continue;
        std::ifstream file(found.diskPath, std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        ReadSites(text.str());
    }
}

int CWebSiteList::ReadSites(const std::string& text)
{
    int added = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = SplitSiteLine(line);
        if (fields.size() != 2)
            continue;
        Add(new CWebSite(fields[0], fields[1]));
        ++added;
    }
    return added;
}

CWebSite* CWebSiteList::GetSite(int index) const
{
    // The cast is unchecked, so the list must hold nothing but CWebSite objects.
    return static_cast<CWebSite*>(GetAt(index));
}
