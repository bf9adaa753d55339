/*
 * Checks the texts and HTML made from an airport's businesses: the service line put together from
 * key words and values, running text for print, blocks, and the tables for off-field and on-field
 * businesses. The fixture keeps the businesses alive while the list only points to them. Expected
 * strings are spelled out in full, so a change of markup, spacing or order shows.
 */
#include "FBODetailList.h"
#include "FBOList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Details = std::vector<std::pair<std::string, std::string>>;

std::string ServiceLine(const Details& details)
{
    CFBODetailList list;
    for (const auto& [keyWord, value] : details)
        list.AddDetail(keyWord, value);
    return list.GetText();
}

class Businesses : public ::testing::Test {
protected:
    // Details are added before the business joins the list. The reference returned stays good as
    // more are added, because the vector moves only its pointers and not the businesses.
    CZuriraZaruvFBO& Add(const std::string& name, int picture, const Details& details = {})
    {
        SFGFBORecord record;
        record.number = int(owned.size()) + 1;
        record.name = name;
        record.picture = picture;
        owned.push_back(std::make_unique<CZuriraZaruvFBO>(record));
        for (const auto& [keyWord, value] : details)
            owned.back()->GetDetails().Add(new CZuriraZaruvKeyedItem({}, keyWord, value));
        list.Add(owned.back().get());
        return *owned.back();
    }

    std::vector<std::unique_ptr<CZuriraZaruvFBO>> owned;
    // Declared after owned so that it is destroyed first, before the businesses it points to.
    CFBOList list{"/opt/qz/"};
};

const char* const kPicture = "<IMG SRC='file:///opt/qz/Services/ZuriraZaruv/Images/Locations/";

} // namespace

// Order follows the key words, not the input: hours come before Park although given last. A
// service valued 0 is left out, a brand precedes its fuel without a comma, F- joins the next value
// directly, the first of two phones wins, and an empty value adds nothing.
TEST(FBOServiceLine, OrderValuesAndSeparators)
{
    const struct {
        Details details;
        const char* line;
    } cases[] = {
        {{{"oxygen", "1"}, {"unicom", "0"}, {"park", "1"}, {"hours", "0800-1700"}}, "0800-1700, Park, oxygen"},
        {{{"fuelInfo", "100LL"}, {"fuel_brand", "Shell"}}, "Shell 100LL"},
        {{{"other_note", "F-"}, {"fuelInfo", "JetA"}}, "F-JetA"},
        {{{"phone", "555-1212"}, {"phone", "555-9999"}, {"cuisine", ""}}, "555-1212"},
        {{{"allhrs", "yes"}, {"enertainment", "bowling"}, {"mystery", "x"}, {"lounge", "2"}}, "(24 hrs), Lounge, , x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ServiceLine(c.details), c.line);
}

TEST_F(Businesses, ListedByPictureThenNameAsBlocksAndRunningText)
{
    // Added in the reverse of the expected order: picture 0 comes before picture 3, and Alpha
    // before Zed within the same picture.
    Add("Zed's <Diner>", 3, {{"hours", "0600-1400"}});
    Add("Alpha Air", 3);
    Add("Harvey Air", 0, {{"phone", "360-568-1541."}});
    std::string text;
    EXPECT_EQ(list.GetPrintText(text), 3);
    // A full stop is added after the hours but not after the phone text, which already ends in
    // one. Alpha has no details and gets none, only the two spaces.
    EXPECT_EQ(text, std::string("<B>Harvey Air</B> 360-568-1541. ") + kPicture + "3.gif'> <B>Alpha Air</B>  " +
                        kPicture + "3.gif'> <B>Zed&#39;s &lt;Diner&gt;</B> 0600-1400. ");
    std::string block;
    list.AppendBlock(*list.At(0), block, 1);
    // The block is appended, so the first business stays in the string.
    list.AppendBlock(*list.At(1), block, 0);
    EXPECT_EQ(block, std::string("<B>Harvey Air</B><BR>360-568-1541.<BR>") + kPicture +
                         "3.gif'> <B>Alpha Air</B><BR><BR><BR>");
}

TEST_F(Businesses, OffFieldColumnsTakeTheFirstHalfLeft)
{
    // Five businesses split into three on the left and two on the right, the odd one going left.
    for (const char* name : {"A", "B", "C", "D", "E"})
        Add(name, 0);
    std::string html;
    list.GetOffFieldHtml(html);
    const auto cell = [](const char* name) { return std::string("<B>") + name + "</B><BR><BR><BR>"; };
    const std::string row = "<TR WIDTH=100%><TD VALIGN=TOP WIDTH=50%>";
    const std::string middle = "</TD><TD VALIGN=TOP WIDTH=50%>";
    // Rows pair an entry with the one three places on: A with D, B with E, and C with an empty
    // cell.
    EXPECT_EQ(html, "<TABLE WIDTH=100%>" + row + cell("A") + middle + cell("D") + "</TD></TR>" + row + cell("B") +
                        middle + cell("E") + "</TD></TR>" + row + cell("C") + middle + "</TD></TR></TABLE>");
}

TEST_F(Businesses, OnFieldTableOfClickableNames)
{
    Add("Pacific <Aero>", 4, {{"oxygen", "1"}});
    Add("Zulu", 9);
    Add("Bare", 0);
    // The starting x shows that the table is appended to the text already there.
    std::string html = "x";
    std::vector<std::string> lines;
    list.GetOnFieldHtml(html, lines);
    // The index is the place in sorted order, not in order of adding. It links the clickable name,
    // the empty DIV under it and the entry of lines with the same index. Names are passed in
    // already escaped.
    const auto entry = [](int index, const std::string& picture, const std::string& name) {
        return "<TR><TD VALIGN=TOP>" + picture + "</TD><TD><B><A FBONUM='" + std::to_string(index) +
               "' CLASS='fboclick' ID='fboclick' HREF=''>" + name + "</A></B><DIV id='fbod0" + std::to_string(index) +
               "'></DIV></TD></TR>";
    };
    // Picture 0 gives no image tag. Three entries again put two in the left column and one in the
    // right.
    EXPECT_EQ(html, "x<TABLE WIDTH=100%><TR><TD VALIGN=TOP WIDTH='50%'><TABLE>" + entry(0, "", "Bare") +
                        entry(1, std::string(kPicture) + "4.gif'>", "Pacific &lt;Aero&gt;") +
                        "</TABLE></TD><TD VALIGN=TOP WIDTH='50%'><TABLE>" +
                        entry(2, std::string(kPicture) + "9.gif'>", "Zulu") + "</TABLE></TD></TR></TABLE>");
    EXPECT_EQ(lines, (std::vector<std::string>{"", "oxygen", ""}));
}

// A program folder may carry any name (a stick called "Jo's #1"): its
// pictures' addresses stay whole inside the quoted attribute, and nothing of
// the folder is read as a fragment or a query.
TEST(BusinessPictures, FolderNamesWithMarkupOrAddressCharactersStayOneAddress)
{
    // Characters with a meaning in markup or addresses become percent codes: an apostrophe %27, a
    // space %20, # %23. The percent sign itself becomes %25, so it is not taken for the start of a
    // code, and the accented letter is coded as its two UTF-8 bytes. Slashes stay.
    const struct {
        const char* folder;
        const char* address;
    } cases[] = {
        {"/opt/qz/", "file:///opt/qz/"},
        {"/media/jo/Jo's #1 Stick/", "file:///media/jo/Jo%27s%20%231%20Stick/"},
        {"/tmp/a&b<c>?d%e\"f/", "file:///tmp/a%26b%3Cc%3E%3Fd%25e%22f/"},
        {"/home/jos\xC3\xA9/", "file:///home/jos%C3%A9/"},
    };
    for (const auto& c : cases) {
        SFGFBORecord record;
        record.name = "Harbor Inn";
        record.picture = 7;
        CZuriraZaruvFBO business(record);
        // Declared after the business, so the list goes away before what it points to.
        CFBOList list(c.folder);
        list.Add(&business);
        std::string text;
        list.GetPrintText(text);
        EXPECT_EQ(text, std::string("<IMG SRC='") + c.address + "Services/ZuriraZaruv/Images/Locations/7.gif'> "
                                                                 "<B>Harbor Inn</B>  ")
            << c.folder;
    }
}
