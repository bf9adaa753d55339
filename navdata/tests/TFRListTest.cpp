// Reading a TFR set from its XML, the hit-test tile and the image list.

#include "GDImage.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "TFRTestSupport.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list read from a text, deleted with its restrictions.
struct ReadList {
    explicit ReadList(const std::string& text)
    {
        auto* parser = new CXercesXMLParser;
        parser->SetDoc(text);
        list.ReadXml(parser);
    }
    ~ReadList() { list.DeleteAll(); }
    CTFRList list;
};

class TFRSetReading : public TFRLogTest {};

TEST_F(TFRSetReading, ReadsTheNumberedRestrictionsUpToTheCountSkippingMissingOnes)
{
    const std::string first = TfrElement(1,
        "<ID>12/3456</ID><VERIFIED>Y</VERIFIED><NID>  2/1234 \t</NID><NAME>Stadium</NAME>"
        "<COMMENT>Game</COMMENT><ACCESS>Closed</ACCESS><APPEAR>Red</APPEAR><TYPE>SECURITY</TYPE>"
        "<MINALT>SFC</MINALT><MAXALT>3000</MAXALT><SEGS>1</SEGS><BOUND>CN40W100R03.000</BOUND><SRC>FAA</SRC>"
        "<ACTIVE><TEXT>5/13/2012 2:30:00 PM</TEXT></ACTIVE><EXPIRES><TEXT>5/14/2012 12:15:00 AM</TEXT></EXPIRES>"
        "<SUBMITID>7</SUBMITID><SUBMITHOST>host</SUBMITHOST>");
    ReadList read(TfrSet(3, first + TfrElement(3, "<ID>third</ID>") + TfrElement(4, "<ID>beyond</ID>")));

    ASSERT_EQ(read.list.GetSize(), 2);
    const CTFRObject& tfr = *read.list.GetTFR(0);
    EXPECT_EQ(tfr.GetId(), "12/3456");
    EXPECT_EQ(tfr.GetVerified(), "Y");
    EXPECT_EQ(tfr.GetNotice(), "2/1234");
    EXPECT_EQ(tfr.GetName(), "Stadium");
    EXPECT_EQ(tfr.GetComment(), "Game");
    EXPECT_EQ(tfr.GetAccess(), "Closed");
    EXPECT_EQ(tfr.GetAppearance(), "Red");
    EXPECT_EQ(tfr.GetType(), "SECURITY");
    EXPECT_EQ(tfr.GetMinAltitude(), "SFC");
    EXPECT_EQ(tfr.GetMaxAltitude(), "3000");
    EXPECT_EQ(tfr.GetSegments(), "1");
    EXPECT_EQ(tfr.GetBoundary(), "");   // used up by parsing
    EXPECT_EQ(tfr.GetSource(), "FAA");
    EXPECT_EQ(tfr.GetActive(), "5/13/2012 1430 UTC");
    EXPECT_EQ(tfr.GetExpires(), "5/14/2012 0015 UTC");
    EXPECT_EQ(tfr.GetSubmitId(), "7");
    EXPECT_EQ(tfr.GetSubmitHost(), "host");
    ASSERT_EQ(tfr.GetShapeCount(), 1);
    EXPECT_EQ(tfr.GetShape(0)->GetPointCount(), CTFRShapeObject::kCirclePoints);
    EXPECT_EQ(tfr.GetImageIndex(), -1);

    const CTFRObject& third = *read.list.GetTFR(1);
    EXPECT_EQ(third.GetId(), "third");
    EXPECT_EQ(third.GetName(), "");
    EXPECT_EQ(third.GetActive(), "");
    EXPECT_EQ(third.GetShapeCount(), 0);
    EXPECT_EQ(read.list.GetTFR(2), nullptr);
    EXPECT_EQ(LogText(), "");
}

TEST_F(TFRSetReading, TimesOnTheTwelveHourClock)
{
    struct Case { const char* text; const char* shown; };
    const Case cases[] = {
        {"5/13/2012 2:30:00 PM", "5/13/2012 1430 UTC"},
        {"5/13/2012 2:30:00 AM", "5/13/2012 0230 UTC"},
        {"5/13/2012 12:05:00 AM", "5/13/2012 0005 UTC"},
        {"5/13/2012 12:05:00 PM", "5/13/2012 1205 UTC"},
        {"12/31/2012 11:59:59 PM", "12/31/2012 2359 UTC"},
        {"5/13 2:30:00 PM", ""},
        {"5/13/2012 2:30 PM", ""},
        {"5/13/2012 2:30:00", ""},
        {"", ""},
        {" Permanent ", "Permanent"},   // a word stands for itself
    };
    for (const Case& c : cases) {
        ReadList read(TfrSet(1, TfrElement(1, std::string("<ACTIVE><TEXT>") + c.text + "</TEXT></ACTIVE>")));
        ASSERT_EQ(read.list.GetSize(), 1);
        EXPECT_EQ(read.list.GetTFR(0)->GetActive(), c.shown) << c.text;
    }
}

TEST_F(TFRSetReading, TextsThatAreNotATFRSetReadAsNoRestrictionsWithALogLine)
{
    std::string crowded = "<TFRSET><TFRCOUNT>1</TFRCOUNT>" + TfrElement(1, "<ID>x</ID>");
    for (int i = 0; i < CTFRList::kMaxSetElements; ++i)
        crowded += "<X/>";
    crowded += "</TFRSET>";
    const std::string texts[] = {
        "",
        "Service unavailable",
        "<HTML><BODY>Error</BODY></HTML>",
        "<TFRSET>" + TfrElement(1, "<ID>x</ID>") + "</TFRSET>",             // no count
        TfrSet(-2, TfrElement(1, "<ID>x</ID>")),
        TfrSet(CTFRList::kMaxRestrictions + 1, TfrElement(1, "<ID>x</ID>")),
        "<TFRSET><TFRCOUNT>1</TFRCOUNT>" + TfrElement(1, "<ID>x</ID>"),     // cut short
        crowded,
    };
    for (const std::string& text : texts) {
        ClearLog();
        ReadList read(text);
        EXPECT_EQ(read.list.GetSize(), 0) << text.substr(0, 80);
        EXPECT_NE(LogText().find("TFR: no restrictions read: "), std::string::npos) << text.substr(0, 80);
    }

    ClearLog();
    ReadList empty(TfrSet(0, TfrElement(1, "<ID>x</ID>")));
    EXPECT_EQ(empty.list.GetSize(), 0);
    EXPECT_EQ(LogText(), "");   // no restrictions today is an answer, not a fault
}

TEST_F(TFRSetReading, TheWholeSetIsBoundedInPoints)
{
    std::string circles;
    for (int i = 0; i < 400; ++i)
        circles += "CN40W100R01.000";   // 48400 points
    std::string restrictions;
    for (int i = 1; i <= 13; ++i)
        restrictions += TfrWithBoundary(i, circles);
    ReadList read(TfrSet(13, restrictions));
    EXPECT_EQ(read.list.GetSize(), 11);
    EXPECT_NE(LogText().find("TFR: set cut after 11 restrictions"), std::string::npos) << LogText();
}

// World pixels at the tiles' zoom level: 30 per degree of longitude, 45 per degree of latitude.
struct TilePixel {
    int column, row, x, y;
};
TilePixel PixelOf(double lat, double lon)
{
    const int x = static_cast<int>((lon + 180) * 30);
    const int y = static_cast<int>((90 - lat) * 45);
    return {x / 512, y / 512, x % 512, y % 512};
}

std::string Square(double north, double west, double size)
{
    auto corner = [](double lat, double lon) {
        return "LN" + std::to_string(lat) + "W" + std::to_string(-lon);
    };
    return corner(north, west) + corner(north, west + size) + corner(north - size, west + size)
           + corner(north - size, west);
}

TEST(TFROverlay, EachPixelNamesTheRestrictionCoveringIt)
{
    ReadList read(TfrSet(5,
        TfrWithBoundary(1, "CN40W100R20.000") +                               // 0: circle
        TfrWithBoundary(2, Square(40.05, -100.05, 0.1)) +                      // 1: over its centre
        TfrWithBoundary(3, "R" + Square(42, -95, 1) + "B" + Square(41.7, -94.7, 0.4)) +   // 2: with a hole
        TfrWithBoundary(4, Square(51, -1, 2)) +                                // east of Greenwich
        TfrWithBoundary(5, Square(1, -60, 2))));                               // south of the equator

    struct Case { double lat, lon; int want; };
    const Case cases[] = {
        {40, -100, 1}, {40.25, -100, 0}, {40, -100.5, -1},
        {41.9, -94.9, 2}, {41.5, -94.5, -1},
        {50.5, -0.5, -1}, {0.5, -59.5, -1},
    };
    for (const Case& c : cases) {
        const TilePixel at = PixelOf(c.lat, c.lon);
        const CGDImage* tile = read.list.RenderOverlay(at.column, at.row);
        ASSERT_NE(tile, nullptr);
        ASSERT_EQ(tile->GetWidth(), 512);
        ASSERT_EQ(tile->GetHeight(), 512);
        EXPECT_EQ(tile->GetPixel(at.x, at.y), c.want) << c.lat << " " << c.lon;
    }
}

TEST(TFROverlay, TheSameTileIsKeptUntilAnotherIsAskedFor)
{
    ReadList read(TfrSet(1, TfrWithBoundary(1, "CN40W100R20.000")));
    CGDImage* tile = read.list.RenderOverlay(4, 4);
    ASSERT_NE(tile, nullptr);
    tile->SetPixel(0, 0, 77);
    EXPECT_EQ(read.list.RenderOverlay(4, 4), tile);
    EXPECT_EQ(tile->GetPixel(0, 0), 77);   // not drawn again

    EXPECT_EQ(read.list.RenderOverlay(4, 5)->GetPixel(0, 0), -1);
    EXPECT_EQ(read.list.RenderOverlay(4, 4)->GetPixel(0, 0), -1);

    // Tiles far off the world are simply empty.
    for (const int far : {-1, 1 << 30, -(1 << 30)})
        EXPECT_EQ(read.list.RenderOverlay(far, far)->GetPixel(100, 100), -1);
}

TEST(TFRImages, EqualImagesAreKeptOnce)
{
    ReadList read(TfrSet(0, ""));
    auto* first = new CGDImage(4, 3);
    first->FillAll(0xFF0000);
    auto* same = new CGDImage(4, 3);
    same->FillAll(0xFF0000);
    auto* other = new CGDImage(4, 3);
    other->FillAll(0xFF0000);
    other->SetPixel(3, 2, 0);

    EXPECT_EQ(read.list.AddUniqueImage(first), 0);
    EXPECT_EQ(read.list.AddUniqueImage(same), 0);
    EXPECT_EQ(read.list.AddUniqueImage(other), 1);
    EXPECT_EQ(read.list.GetImageAt(0), first);
    EXPECT_EQ(read.list.GetImageAt(1), other);
    EXPECT_EQ(read.list.GetImageAt(-1), nullptr);
    EXPECT_EQ(read.list.GetImageAt(2), nullptr);
}

TEST(TFRImages, ShapesPaintTheirNumberOverTheirEdgesClippedToTheTile)
{
    CGDImage image(8, 8);
    image.FillAll(-1);
    const SImagePoint square[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    image.DrawFilledPolygon(square, 4, 5);
    int filled = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            filled += image.GetPixel(x, y) == 5;
    EXPECT_EQ(filled, 16);
    EXPECT_EQ(image.GetPixel(1, 1), 5);
    EXPECT_EQ(image.GetPixel(4, 4), 5);
    EXPECT_EQ(image.GetPixel(5, 4), -1);

    // A cut-out reaching far beyond the tile paints the numbers back to -1,
    // written as they are rather than blended as a transparent colour.
    const SImagePoint beyond[] = {{-20000, -20000}, {20000, -20000}, {20000, 3}, {-20000, 3}};
    image.DrawFilledPolygon(beyond, 4, -1);
    EXPECT_EQ(image.GetPixel(2, 3), -1);
    EXPECT_EQ(image.GetPixel(2, 4), 5);
}

} // namespace
