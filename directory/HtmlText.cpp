#include "HtmlText.h"

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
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

std::string LocationPicture(const std::string& appFolder, int number)
{
    return "<IMG SRC='file://" + appFolder + "Services/ZuriraZaruv/Images/Locations/" + std::to_string(number) +
           ".gif";
}
