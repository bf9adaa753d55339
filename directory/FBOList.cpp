/*
 * Orders the businesses of a page and writes them as HTML in three shapes: running text for print,
 * two columns of full blocks, and two columns of clickable entries. The shapes share Picture and
 * ServiceLine. The clickable one keeps the service lines out of the HTML and hands them back in a
 * vector, under the same index as the entry's FBONUM and DIV id.
 */
#include "FBOList.h"

#include "FBODetailList.h"
#include "HtmlText.h"

#include <cstdio>

namespace {

std::string ServiceLine(const CZuriraZaruvFBO& business)
{
    CFBODetailList details;
    details.AddFromBusiness(business.GetDetails());
    // Escaped once, after joining; escaping the result again would turn &amp; into &amp;amp;.
    return HtmlEscape(details.GetText());
}

} // namespace

int CFBOList::Compare(CObject* newItem, CObject* element)
{
    const auto& a = *static_cast<CZuriraZaruvFBO*>(newItem);
    const auto& b = *static_cast<CZuriraZaruvFBO*>(element);
    if (a.GetPictureNumber() != b.GetPictureNumber())
        return a.GetPictureNumber() < b.GetPictureNumber() ? kLess : kGreater;
    if (a.GetName() != b.GetName())
        return a.GetName() < b.GetName() ? kLess : kGreater;
    return kEqual;
}

std::string CFBOList::Picture(const CZuriraZaruvFBO& business, const char* close) const
{
    // LocationPicture leaves the SRC quote and the tag open, and close ends both. A number of 0 or
    // below gives no picture.
    return business.GetPictureNumber() > 0 ? LocationPicture(m_strPictureFolder, business.GetPictureNumber()) + close
                                           : std::string();
}

void CFBOList::AppendBlock(const CZuriraZaruvFBO& business, std::string& html, int single) const
{
    html += Picture(business, "'> ") + "<B>" + HtmlEscape(business.GetName()) + "</B><BR>" + ServiceLine(business) +
            (single == 1 ? "<BR>" : "<BR><BR>");
}

void CFBOList::AppendPrintBlock(const CZuriraZaruvFBO& business, std::string& html) const
{
    std::string line = ServiceLine(business);
    if (!line.empty() && line.back() != '.')
        line += ".";
    html += Picture(business, "'> ") + "<B>" + HtmlEscape(business.GetName()) + "</B> " + line + " ";
}

int CFBOList::GetPrintText(std::string& html) const
{
    html.clear();
    for (int i = 0; i < GetSize(); ++i)
        AppendPrintBlock(*At(i), html);
    return GetSize();
}

void CFBOList::GetOffFieldHtml(std::string& html) const
{
    const int count = GetSize();
    // An odd business goes to the left: 5 give a half of 3, so the rows pair 0 with 3, 1 with 4,
    // and 2 with an empty cell.
    const int half = (count + 1) / 2;
    html = "<TABLE WIDTH=100%>";
    for (int j = 0; j < half; ++j) {
        html += "<TR WIDTH=100%><TD VALIGN=TOP WIDTH=50%>";
        AppendBlock(*At(j), html, 0);
        html += "</TD><TD VALIGN=TOP WIDTH=50%>";
        if (half + j < count)
            AppendBlock(*At(half + j), html, 0);
        html += "</TD></TR>";
    }
    html += "</TABLE>";
}

std::string CFBOList::GetOnFieldEntry(int index, const CZuriraZaruvFBO& business, std::string& html) const
{
    char divId[32];
    // Padded to at least two digits: index 7 gives fbod07, while FBONUM stays 7.
    std::snprintf(divId, sizeof divId, "fbod%02d", index);
    // Starts inside the caller's open cell, closes it after the picture and leaves the second cell
    // for the caller to close.
    html += Picture(business, "'>") + "</TD><TD><B><A FBONUM='" + std::to_string(index) +
            "' CLASS='fboclick' ID='fboclick' HREF=''>" + HtmlEscape(business.GetName()) + "</A></B><DIV id='" +
            divId + "'></DIV>";
    return ServiceLine(business);
}

void CFBOList::GetOnFieldHtml(std::string& html, std::vector<std::string>& lines) const
{
    const int count = GetSize();
    const int half = (count + 1) / 2;
    // Sized before the columns write by index; a longer vector keeps its size and its entries past
    // count.
    if (int(lines.size()) < count)
        lines.resize(std::size_t(count));
    const auto column = [&](int from, int to) {
        html += "<TABLE>";
        for (int i = from; i < to; ++i) {
            html += "<TR><TD VALIGN=TOP>";
            lines[std::size_t(i)] = GetOnFieldEntry(i, *At(i), html);
            html += "</TD></TR>";
        }
        html += "</TABLE>";
    };
    html += "<TABLE WIDTH=100%><TR><TD VALIGN=TOP WIDTH='50%'>";
    column(0, half);
    html += "</TD><TD VALIGN=TOP WIDTH='50%'>";
    column(half, count);
    html += "</TD></TR></TABLE>";
}
