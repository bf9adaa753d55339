/*
 * Scans XML text once, from one '<' to the next, and cuts out a child of the root without building
 * a tree. FindRootChildMarkup keeps the nesting depth and the start of the wanted element; the
 * helpers above it return the position where each kind of markup ends, or npos when it is cut off,
 * which ends the search with an empty result.
 */
#include "ElementMarkup.h"

#include <cctype>

namespace {

// The position just past the end marker found from pos, npos when missing.
size_t PastMarker(const std::string& doc, size_t pos, const char* marker)
{
    const size_t found = doc.find(marker, pos);
    // npos is handed on as it is: adding the marker's length would wrap round to a small position
    // and restart the scan near the beginning.
    return found == std::string::npos ? found : found + std::char_traits<char>::length(marker);
}

// The position of the '>' that ends the tag opened at pos, quotes honoured.
size_t TagEnd(const std::string& doc, size_t pos)
{
    char quote = 0;
    for (size_t i = pos + 1; i < doc.size(); ++i) {
        const char c = doc[i];
        if (quote) {
            // Only the quote character that opened the value closes it, so an apostrophe or a '>'
            // inside double quotes does not end the tag.
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string::npos;
}

// A declaration such as a document type, with its internal subset in brackets.
size_t DeclarationEnd(const std::string& doc, size_t pos)
{
    // In <!DOCTYPE r [<!ELEMENT a ANY>]> the first '>' stands inside the brackets and is passed
    // over; the last one ends the declaration.
    int brackets = 0;
    for (size_t i = pos + 2; i < doc.size(); ++i) {
        if (doc[i] == '[')
            ++brackets;
        else if (doc[i] == ']')
            --brackets;
        else if (doc[i] == '>' && brackets <= 0)
            return i + 1;
    }
    return std::string::npos;
}

std::string TagName(const std::string& doc, size_t nameStart)
{
    size_t end = nameStart;
    while (end < doc.size() && !std::isspace(static_cast<unsigned char>(doc[end])) && doc[end] != '/' &&
           doc[end] != '>')
        ++end;
    return doc.substr(nameStart, end - nameStart);
}

} // namespace

std::string FindRootChildMarkup(const std::string& doc, const std::string& name)
{
    int depth = 0;
    size_t captureStart = std::string::npos;
    size_t pos = 0;
    while ((pos = doc.find('<', pos)) != std::string::npos) {
        // The longer openings are tested before the plain "<!", which would match comments and
        // CDATA sections too.
        if (doc.compare(pos, 4, "<!--") == 0) {
            pos = PastMarker(doc, pos + 4, "-->");
        } else if (doc.compare(pos, 9, "<![CDATA[") == 0) {
            pos = PastMarker(doc, pos + 9, "]]>");
        } else if (doc.compare(pos, 2, "<?") == 0) {
            pos = PastMarker(doc, pos + 2, "?>");
        } else if (doc.compare(pos, 2, "<!") == 0) {
            pos = DeclarationEnd(doc, pos);
        } else {
            const size_t end = TagEnd(doc, pos);
            if (end == std::string::npos)
                return {};
            if (doc[pos + 1] == '/') {
                --depth;
                // Depth is 1 directly inside the root. In <r><a><b/></a></r> with name a, the
                // capture starts at depth 1, <a> raises it to 2, and </a> brings it back to 1,
                // which returns <a><b/></a>.
                if (captureStart != std::string::npos && depth == 1)
                    return doc.substr(captureStart, end + 1 - captureStart);
            } else {
                const bool empty = doc[end - 1] == '/';
                if (depth == 1 && captureStart == std::string::npos && TagName(doc, pos + 1) == name) {
                    if (empty)
                        return doc.substr(pos, end + 1 - pos);
                    captureStart = pos;
                }
                // An empty element has no end tag to lower the depth again, so it must not raise
                // it.
                if (!empty)
                    ++depth;
            }
            pos = end + 1;
        }
        if (pos == std::string::npos)
            return {};
    }
    return {};
}
