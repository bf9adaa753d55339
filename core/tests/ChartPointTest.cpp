#include "Archive.h"
#include "ChartPoint.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"
#include "ChartRect.h"
#include "File.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(ChartPoint, FormatsEveryStyleByteExact)
{
    struct Case { int style; const char* latitude; const char* longitude; };
    const Case cases[] = {
        {0, "N 47 38", "W 122 21"},
        {1, "N 47\xB0 38'", "W 122\xB0 21'"},
        {2, "N 47\xB0 38' 26\"", "W 122\xB0 21' 26\""},
        {3, "47\xB0" "38.44'N", "122\xB0" "21.43'W"},
        {4, "N 47 38.4", "W 122 21.4"},
        {5, "N 47\xB0 38.4'", "W 122\xB0 21.4'"},
        {6, "N 47\xB0 38' 26.2\"", "W 122\xB0 21' 25.6\""},
        {7, "N 47\xCB\x9A 38' 26.2\"", "W 122\xCB\x9A 21' 25.6\""},
        {8, "", ""},
        {-1, "", ""},
    };
    const CChartPoint point(47.6406, -122.3571);
    for (const Case& c : cases) {
        EXPECT_EQ(point.FormatLatitude(c.style), c.latitude) << "style " << c.style;
        EXPECT_EQ(point.FormatLongitude(c.style), c.longitude) << "style " << c.style;
    }
    EXPECT_EQ(point.FormatPosition(), "N 47 38  W 122 21");
}

TEST(ChartPoint, FormatsSouthAndSmallDegrees)
{
    const CChartPoint point(-8.25, 5.5);
    EXPECT_EQ(point.FormatLatitude(2), "S 08\xB0 15' 00\"");
    EXPECT_EQ(point.FormatLatitude(3), "08\xB0" "15.00'S");
    EXPECT_EQ(point.FormatLongitude(4), "E 05 30.0");
    EXPECT_EQ(CChartPoint(-0.0, 0).FormatLatitude(0), "N 00 00");
}

TEST(ChartPoint, CarriesMinutesAndSecondsThatWouldShowAsSixty)
{
    // 5.05 is stored a hair below, so its seconds come to 59.9999...
    EXPECT_EQ(CChartPoint(5.05, 0).FormatLatitude(2), "N 05\xB0 03' 00\"");
    EXPECT_EQ(CChartPoint(47.99999, 0).FormatLatitude(0), "N 48 00");
    EXPECT_EQ(CChartPoint(47.99999, 0).FormatLatitude(3), "48\xB0" "00.00'N");
    EXPECT_EQ(CChartPoint(0, -122.999999).FormatLongitude(7), "W 123\xCB\x9A 00' 00.0\"");
    EXPECT_EQ(CChartPoint(0, -122.99).FormatLongitude(6), "W 122\xB0 59' 24.0\"");
}

TEST(ChartPoint, NonFiniteValuesHaveNoText)
{
    EXPECT_EQ(CChartPoint(std::nan(""), 0).FormatLatitude(0), "");
    EXPECT_EQ(CChartPoint(0, 1e300).FormatLongitude(4), "");
}

TEST(ChartPoint, ParsesBackTheStylesWithThreeFields)
{
    const CChartPoint source(47.6406, -122.3571);
    for (int style = 0; style < 8; ++style) {
        CChartPoint parsed(1, 2);
        const bool latitudeRead = parsed.ParseLatitude(source.FormatLatitude(style));
        const bool longitudeRead = parsed.ParseLongitude(source.FormatLongitude(style));
        const bool readable = style == 0 || style == 1 || style == 4 || style == 5;
        EXPECT_EQ(latitudeRead, readable) << "style " << style;
        EXPECT_EQ(longitudeRead, readable) << "style " << style;
        if (readable) {
            // Whole minutes in styles 0 and 1, tenths in 4 and 5.
            const double tolerance = style < 4 ? 0.5 / 60 : 0.05 / 60;
            EXPECT_NEAR(parsed.GetLatitude(), 47.6406, tolerance) << "style " << style;
            EXPECT_NEAR(parsed.GetLongitude(), -122.3571, tolerance) << "style " << style;
        } else {
            EXPECT_EQ(parsed, CChartPoint(1, 2)) << "style " << style;
        }
    }
}

TEST(ChartPoint, ParseAcceptsOnlyLetterDegreesMinutes)
{
    CChartPoint point;
    ASSERT_TRUE(point.ParseLatitude("N 47 38.4"));
    EXPECT_DOUBLE_EQ(point.GetLatitude(), 47.64);
    ASSERT_TRUE(point.ParseLatitude("S 33\xB0 51.6'"));
    EXPECT_DOUBLE_EQ(point.GetLatitude(), -33.86);
    ASSERT_TRUE(point.ParseLongitude("W 122 21.4"));
    EXPECT_DOUBLE_EQ(point.GetLongitude(), -(122 + 21.4 / 60));

    const CChartPoint before = point;
    for (const char* bad : {"N 47 38 26", "X 47 38", "N  47 38", "47 38", "", "E 47 38", "n 47 38"})
        EXPECT_FALSE(point.ParseLatitude(bad)) << '"' << bad << '"';
    EXPECT_FALSE(point.ParseLongitude("N 122 21"));
    EXPECT_EQ(point, before);
}

TEST(ChartPoint, ArithmeticComparisonAndRectAround)
{
    CChartPoint a(10, 20);
    const CChartPoint b(1.5, -2.5);
    EXPECT_EQ(a + b, CChartPoint(11.5, 17.5));
    EXPECT_EQ(a, CChartPoint(10, 20));
    a += b;
    EXPECT_EQ(a, CChartPoint(11.5, 17.5));
    EXPECT_NE(a, CChartPoint(11.5, 17.5000001));
    EXPECT_EQ(CChartPoint(10, 20).GetRectAround(1, 2), CChartRect(18, 22, 11, 9));
}

class ChartPointFile : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        m_path = At("chartpoint.bin");
    }
    std::string m_path;

    std::vector<unsigned char> Bytes() const
    {
        CFile file(m_path, CFile::modeRead);
        std::vector<unsigned char> bytes(static_cast<size_t>(file.GetLength()));
        file.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
        return bytes;
    }
};

TEST_F(ChartPointFile, BinaryFormIsTwoLittleEndianReals)
{
    {
        CFile file(m_path, CFile::modeCreate | CFile::modeWrite);
        CChartPoint(1.0, -2.0).WriteBinary(file);
    }
    const std::vector<unsigned char> expected = {
        0, 0, 0, 0, 0, 0, 0xF0, 0x3F,   // 1.0
        0, 0, 0, 0, 0, 0, 0x00, 0xC0,   // -2.0
    };
    EXPECT_EQ(Bytes(), expected);

    CFile file(m_path, CFile::modeRead);
    CChartPoint point;
    ASSERT_TRUE(point.ReadBinary(file));
    EXPECT_EQ(point, CChartPoint(1.0, -2.0));
    EXPECT_FALSE(point.ReadBinary(file));
    EXPECT_EQ(point, CChartPoint(1.0, -2.0));
}

TEST_F(ChartPointFile, TruncatedBinaryLeavesThePoint)
{
    {
        CFile file(m_path, CFile::modeCreate | CFile::modeWrite);
        const unsigned char bytes[10] = {};
        file.Write(bytes, sizeof bytes);
    }
    CFile file(m_path, CFile::modeRead);
    CChartPoint point(3, 4);
    EXPECT_FALSE(point.ReadBinary(file));
    EXPECT_EQ(point, CChartPoint(3, 4));
}

TEST_F(ChartPointFile, ArchiveRoundTripsPointsAndRects)
{
    CChartPoint point(47.6406, -122.3571);
    CChartRect rect(-123, -122, 48, 47);
    {
        CFile file(m_path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << &point << &rect;
        ar.Close();
    }
    // The fields follow the class header in their documented order.
    const std::vector<unsigned char> bytes = Bytes();
    ASSERT_GE(bytes.size(), 16u);
    double last;
    std::memcpy(&last, bytes.data() + bytes.size() - 8, 8);
    EXPECT_EQ(last, 47.0);   // a rectangle ends with its south edge

    CFile file(m_path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* first = ar.ReadObject();
    CObject* second = ar.ReadObject();
    ASSERT_TRUE(first && first->IsKindOf(RUNTIME_CLASS(CChartPoint)));
    ASSERT_TRUE(second && second->IsKindOf(RUNTIME_CLASS(CChartRect)));
    EXPECT_EQ(*static_cast<CChartPoint*>(first), point);
    EXPECT_EQ(*static_cast<CChartRect*>(second), rect);
    delete first;
    delete second;
}

TEST(ChartPointXml, WritesAndReadsLatitudeThenLongitude)
{
    CXMLOutFile writer("Root");
    CMarkupNode* written = writer.AddRootElem();
    CChartPoint(47.5, -122.25).WriteXml(&writer, writer.AddChildElem("Point", written));
    writer.AddChildElem("Partial", written);
    EXPECT_NE(writer.GetText().find("<Point>\r\n<Latitude>47.500000</Latitude>\r\n<Longitude>-122.250000</Longitude>"),
              std::string::npos)
        << writer.GetText();

    CXercesXMLParser reader;
    ASSERT_TRUE(reader.SetDoc(writer.GetText()));
    CMarkupNode* root = reader.FindChildNode("Root", reader.GetRootNode());
    CChartPoint point(1, 2);
    point.ReadXml(&reader, reader.FindChildNode("Point", root));
    EXPECT_EQ(point, CChartPoint(47.5, -122.25));

    point.ReadXml(&reader, reader.FindChildNode("Partial", root));
    EXPECT_EQ(point, CChartPoint(-1, -1)) << "missing children read as -1";

    point.SetLatLon(3, 4);
    point.ReadXml(&reader, nullptr);
    EXPECT_EQ(point, CChartPoint(3, 4));
}

} // namespace
