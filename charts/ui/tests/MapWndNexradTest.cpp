// "Show Nexrad" hands the vector map the NEXRAD images of a weather-graphics
// download; the map draws each image in its region and stops when the list
// is taken back.

#include "MapWndFixture.h"

#include "GDImage.h"
#include "NexradData.h"
#include "NotifyCodes.h"
#include "ScratchFolder.h"

#include <filesystem>

namespace {

constexpr int kEchoGreen = 0x00C800;

class MapWndNexrad : public MapWndFixture {
protected:
    void SetUp() override
    {
        MapWndFixture::SetUp();
        m_root = MakeScratchFolder("MapWndNexrad");
        const std::filesystem::path folder = m_root / "WeatherCharts" / "20120910083000";
        std::filesystem::create_directories(folder);
        // A radar mosaic of the region around Washington, DC, all echo.
        CGDImage image(640, 480);
        image.FillAll(kEchoGreen);
        image.SavePng((folder / "xnxreg05.png").string());
        CChartPoint washington(38.0, -77.0);
        map->OnAppNotify(75, &washington);   // centre the map there
    }
    void TearDown() override
    {
        map->OnAppNotify(NOTIFY_SHOW_NEXRAD, nullptr);
        MapWndFixture::TearDown();
        RemoveScratchFolder(m_root);
    }

    // Pixels of the echo colour in the middle of the window.
    int EchoPixels()
    {
        EXPECT_TRUE(PaintAndWaitForImage());
        const QImage shot = map->grab().toImage();
        int echo = 0;
        for (int y = shot.height() / 2 - 20; y < shot.height() / 2 + 20; ++y) {
            for (int x = shot.width() / 2 - 20; x < shot.width() / 2 + 20; ++x) {
                // The texture's filtering may move a channel by a step or two.
                const QRgb pixel = shot.pixel(x, y);
                echo += qRed(pixel) < 40 && qGreen(pixel) > 170 && qBlue(pixel) < 40;
            }
        }
        return echo;
    }

    std::filesystem::path m_root;
};

TEST_F(MapWndNexrad, ShownImagesAreDrawnInTheirRegionUntilTakenBack)
{
    EXPECT_EQ(EchoPixels(), 0);
    CNexradData nexrad(m_root.string() + "/", "20120910083000");
    ASSERT_EQ(nexrad.GetSize(), 1);
    map->OnAppNotify(NOTIFY_SHOW_NEXRAD, &nexrad);
    EXPECT_GT(EchoPixels(), 1000);
    map->OnAppNotify(NOTIFY_SHOW_NEXRAD, nullptr);
    EXPECT_EQ(EchoPixels(), 0);
}

} // namespace

namespace {

// A set shown or taken back while the build thread draws ahead (under the
// compositor's lock) is taken at once; the frames after the drawing show it
// or leave it out, and a set taken back is its owner's to delete at once.
TEST_F(MapWndNexrad, ASetShownOrTakenBackWhileTheMapDrawsAheadIsTakenAtOnce)
{
    EXPECT_EQ(EchoPixels(), 0);
    auto nexrad = std::make_unique<CNexradData>(m_root.string() + "/", "20120910083000");
    ASSERT_EQ(nexrad->GetSize(), 1);
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "taken back");
        CHeldDrawingAhead held(*map->GetRenderer());
        ASSERT_TRUE(BuildHeldAtItsDrawingAhead(held));
        map->OnAppNotify(NOTIFY_SHOW_NEXRAD, shown ? nexrad.get() : nullptr);
        EXPECT_TRUE(held.IsHeld()) << "the window's thread waited for the drawing ahead";
        if (!shown)
            nexrad.reset();
        held.LetGo();
        if (shown)
            EXPECT_GT(EchoPixels(), 1000);
        else
            EXPECT_EQ(EchoPixels(), 0);
    }
}

} // namespace
