/*
 * Prepares texts, paths and numbers from the data for the directory's pages.
 */
#include "HtmlText.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the source, so the & of an entity just written is not escaped again.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string FileAddress(const std::string& path)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string address = "file://";
    address.reserve(address.size() + path.size());
    for (const char c : path) {
        // Unsigned, because a negative char would make the shift below index outside kHex.
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
        if (plain) {
            address += c;
        } else {
            address += '%';
            // High half first, then low: '#' is 0x23 and becomes %23.
            address += kHex[byte >> 4];
            address += kHex[byte & 15];
        }
    }
    return address;
}

std::string LocationPicture(const std::string& appFolder, int number)
{
    return "<IMG SRC='" + FileAddress(appFolder + "Services/ZuriraZaruv/Images/Locations/" + std::to_string(number) +
                                      ".gif");
}

int LeadingNumber(const std::string& text)
{
    // strtoll holds longer numbers to the range of long long, and the clamp then narrows to int:
    // "3000000000" gives 2147483647.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
