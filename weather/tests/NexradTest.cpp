#include "NexradData.h"
#include "NexradFile.h"

#include "GDImage.h"
#include "XMTestSupport.h"

#include <cstring>
#include <fstream>
#include <memory>

namespace {

// A temp data root; the log of CXMTest catches the lines about unreadable images.
class Nexrad : public CXMTest {
protected:
    std::string Root() const { return Folder().string() + "/"; }

    std::filesystem::path Download(const std::string& stamp) const
    {
        const std::filesystem::path folder = Folder() / "WeatherCharts" / stamp;
        std::filesystem::create_directories(folder);
        return folder;
    }

    static void WriteText(const std::filesystem::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    static void WritePng(const std::filesystem::path& path, int width, int height, int fill)
    {
        CGDImage image(width, height);
        image.FillAll(fill);
        image.SavePng(path.string());
    }
};

TEST_F(Nexrad, RegionTableEndsWithItsFortiethRow)
{
    const SNexradRegion* regions = GetNexradRegions();
    int rows = 0;
    while (regions[rows].code[0] != '\0')
        ++rows;
    ASSERT_EQ(rows, 40);
    // The second product shares the radar's rectangles, row for row.
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(std::string(regions[row].code).substr(3), std::string(regions[row + 20].code).substr(3));
        EXPECT_EQ(regions[row].kind, 0);
        EXPECT_EQ(regions[row + 20].kind, 1);
        EXPECT_EQ(regions[row].west, regions[row + 20].west);
        EXPECT_EQ(regions[row].south, regions[row + 20].south);
    }
}

TEST_F(Nexrad, ScanListsTheDownloadsImagesWithTheirRegions)
{
    const std::filesystem::path folder = Download("20120910083000");
    for (const char* name : {"XNXREG05.PNG", "xnlreg19.png", "xnxregxx.png", "xnxreg01.gif", "readme.txt",
                             "x1xreg02.png"})
        WriteText(folder / name, "x");
    std::filesystem::create_directories(folder / "older");
    WriteText(folder / "older" / "xnxreg02.png", "x");

    const CNexradData data(Root(), "20120910083000\\");
    ASSERT_EQ(data.GetSize(), 3);
    EXPECT_EQ(data.GetFile(0)->GetFileName(), "xnlreg19.png");
    EXPECT_EQ(data.GetFile(1)->GetFileName(), "xnxreg05.png");
    EXPECT_EQ(data.GetFile(2)->GetFileName(), "xnxregxx.png");

    const CNexradFile& upper = *data.GetFile(1);
    EXPECT_EQ(upper.GetKind(), 0);
    EXPECT_EQ(upper.GetRect().GetWest(), -85.25);
    EXPECT_EQ(upper.GetRect().GetNorth(), 41.7478);
    EXPECT_EQ(upper.GetRect().GetEast(), -68.75);
    EXPECT_EQ(upper.GetRect().GetSouth(), 34.2301);

    const CNexradFile& overlay = *data.GetFile(0);
    EXPECT_EQ(overlay.GetKind(), 1);
    EXPECT_EQ(overlay.GetRect().GetWest(), -125.25);
    EXPECT_EQ(overlay.GetRect().GetSouth(), 30.73014);

    const CNexradFile& unknown = *data.GetFile(2);
    EXPECT_EQ(unknown.GetKind(), 0);
    EXPECT_EQ(unknown.GetRect().GetWest(), 0);
    EXPECT_EQ(unknown.GetRect().GetEast(), 0);
    EXPECT_EQ(unknown.GetRect().GetNorth(), 0);
    EXPECT_EQ(unknown.GetRect().GetSouth(), 0);

    // The upper-case file is read through its lower-case name.
    const std::unique_ptr<CGDImage> image(upper.LoadImage());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 10);

    EXPECT_EQ(CNexradData(Root(), "20120911120500").GetSize(), 0);
}

TEST_F(Nexrad, RadarImageLosesItsFrameAndBackground)
{
    const std::filesystem::path folder = Download("20120910083000");
    {
        CGDImage image(640, 480);
        image.FillAll(0x191919);
        const int colors[] = {0xE6E6E6, 0x0032FF, 0x808080, 0x00C800, 0x000000};
        for (int i = 0; i < 5; ++i)
            image.SetPixel(10 + i, 30, colors[i]);
        image.SetPixel(0, 22, 0x00C800);  // frame column and title strip
        image.SavePng((folder / "xnxreg03.png").string());
        image.SavePng((folder / "xnlreg03.png").string());
    }
    const CNexradData data(Root(), "20120910083000");
    ASSERT_EQ(data.GetSize(), 2);

    const std::unique_ptr<CGDImage> radar(data.GetFile(1)->LoadImage());
    ASSERT_NE(radar, nullptr);
    EXPECT_EQ(radar->GetWidth(), 638);
    EXPECT_EQ(radar->GetHeight(), 437);
    EXPECT_EQ(radar->GetTransparentColor(), 0xFAFAFF);
    const int radarWant[] = {0xFAFAFF, 0xFAFAFF, 0xFAFAFF, 0x00C800, 0x000000};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(radar->GetPixel(9 + i, 7), radarWant[i]) << i;
    EXPECT_EQ(radar->GetPixel(0, 0), 0xFAFAFF);

    // The second product keeps its greys and loses only black.
    const std::unique_ptr<CGDImage> overlay(data.GetFile(0)->LoadImage());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetWidth(), 638);
    const int overlayWant[] = {0xE6E6E6, 0x0032FF, 0x808080, 0x00C800, 0xFAFAFF};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(overlay->GetPixel(9 + i, 7), overlayWant[i]) << i;
    EXPECT_EQ(overlay->GetPixel(0, 0), 0x191919);
}

TEST_F(Nexrad, SmallBrokenOrMissingImages)
{
    const std::filesystem::path folder = Download("20120910083000");
    WritePng(folder / "xnxreg00.png", 10, 300, 0x191919);
    WriteText(folder / "xnxreg01.png", "\x89PNG but nothing more");
    WriteText(folder / "xnxreg02.png", "GIF89a");
    const CNexradData data(Root(), "20120910083000");
    ASSERT_EQ(data.GetSize(), 3);

    // Returned as read: no crop, no transparency, no colour change.
    const std::unique_ptr<CGDImage> narrow(data.GetFile(0)->LoadImage());
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->GetWidth(), 10);
    EXPECT_EQ(narrow->GetHeight(), 300);
    EXPECT_EQ(narrow->GetPixel(0, 0), 0x191919);
    EXPECT_EQ(narrow->GetTransparentColor(), -1);
    for (int index : {1, 2}) {
        const std::unique_ptr<CGDImage> blank(data.GetFile(index)->LoadImage());
        ASSERT_NE(blank, nullptr) << index;
        EXPECT_EQ(blank->GetWidth(), 10) << index;
        EXPECT_EQ(blank->GetHeight(), 10) << index;
    }

    // Deleted between the scan and the drawing.
    std::filesystem::remove(folder / "xnxreg00.png");
    EXPECT_EQ(data.GetFile(0)->LoadImage(), nullptr);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("xnxreg00.png cannot be read"), std::string::npos);
}

} // namespace
