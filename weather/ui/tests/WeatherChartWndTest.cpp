// The weather-chart window over a weather-graphics download written by the
// test: a chart drawn on grey, the NEXRAD loop, the expanded view that
// follows the window's size, and a chart whose file is gone.

#include "WeatherChartWnd.h"

#include "GDImage.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"

#include <QImage>

#include <fstream>
#include <iterator>
#include <memory>

namespace {

constexpr const char* kDownload = "20120910083000";
constexpr int kRed = 0xFF0000;
const QRgb kGrey = qRgb(192, 192, 192);

class WeatherChartWndTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
    }

    // A chart of one colour in the download.
    void PutChart(const std::string& fileName, int color, int width = 40, int height = 20) const
    {
        CGDImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.SetPixel(x, y, color);
        std::filesystem::create_directories(root / "WeatherCharts" / kDownload);
        image.SavePng(At(std::string("WeatherCharts/") + kDownload + "/" + fileName));
    }
    // xnxreg05.png (or xnlreg05.png) in red and its frames k in the colour k.
    void PutLoop(char kind = 'x') const
    {
        PutChart(std::string("xn") + kind + "reg05.png", kRed);
        for (int k = 1; k <= CWeatherChartWnd::kLoopFrames; ++k)
            PutChart("x" + std::to_string(k) + kind + "reg05.png", k);
    }
    std::unique_ptr<CWeatherChartWnd> Window(int width = 200, int height = 100) const
    {
        auto window = std::make_unique<CWeatherChartWnd>(FolderAt(""), profile.get());
        window->resize(width, height);
        return window;
    }
    static std::string Name(const std::string& fileName) { return std::string(kDownload) + "\\" + fileName; }
    static QRgb PixelAt(QWidget& window, int x, int y) { return window.grab().toImage().pixel(x, y); }

    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(WeatherChartWndTest, DrawsAChartAtTheTopLeftOnGreyWithoutALoop)
{
    PutChart("sfcanal.png", kRed);
    auto window = Window();
    window->ShowChart(Name("sfcanal.png"));
    EXPECT_FALSE(window->IsAnimating());
    EXPECT_EQ(PixelAt(*window, 39, 19), qRgb(255, 0, 0));
    EXPECT_EQ(PixelAt(*window, 41, 21), kGrey);
    EXPECT_EQ(PixelAt(*window, 199, 99), kGrey);
}

TEST_F(WeatherChartWndTest, PlaysTheNexradLoopChartFourTicksThenFramesSevenToOne)
{
    PutLoop();
    auto window = Window();
    window->ShowChart(Name("xnxreg05.png"));
    ASSERT_TRUE(window->IsAnimating());
    std::vector<int> shown{window->GetShownIndex()};
    for (int tick = 0; tick < 13; ++tick) {
        window->StepAnimation();
        shown.push_back(window->GetShownIndex());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0}));
    // The chart's fourth tick, then frame 7 again, drawn in its own colour.
    for (int tick = 0; tick < 2; ++tick)
        window->StepAnimation();
    ASSERT_EQ(window->GetShownIndex(), 7);
    EXPECT_EQ(PixelAt(*window, 0, 0), qRgb(0, 0, 7));
}

// An "xnl" chart plays its own frames, "x1l..." to "x7l...", as an "xnx"
// chart plays "x1x..." to "x7x...".
TEST_F(WeatherChartWndTest, AnXnlChartPlaysItsOwnFrames)
{
    PutLoop('l');
    auto window = Window();
    window->ShowChart(Name("xnlreg05.png"));
    ASSERT_TRUE(window->IsAnimating());
    for (int tick = 0; tick < 4; ++tick)
        window->StepAnimation();
    for (int k = CWeatherChartWnd::kLoopFrames; k >= 1; --k) {
        ASSERT_EQ(window->GetShownIndex(), k);
        EXPECT_EQ(PixelAt(*window, 0, 0), qRgb(0, 0, k));
        window->StepAnimation();
    }
    EXPECT_EQ(window->GetShownIndex(), 0);
}

// A loop left while one of its frames shows: the chart picked next, plain
// or another loop, starts on itself, and so does the expanded view.
TEST_F(WeatherChartWndTest, AChartPickedDuringALoopFrameShowsItself)
{
    PutLoop();
    PutChart("sfcanal.png", 0x00FF00);
    PutChart("xnxreg06.png", 0x0000FF);
    for (int k = 1; k <= CWeatherChartWnd::kLoopFrames; ++k)
        PutChart("x" + std::to_string(k) + "xreg06.png", 0x000010 + k);
    const struct {
        const char* next;
        QRgb color;
        bool animating;
    } cases[] = {{"sfcanal.png", qRgb(0, 255, 0), false}, {"xnxreg06.png", qRgb(0, 0, 255), true}};
    for (const auto& c : cases) {
        auto window = Window();
        window->ShowChart(Name("xnxreg05.png"));
        for (int tick = 0; tick < CWeatherChartWnd::kChartTicks + 1; ++tick)
            window->StepAnimation();
        ASSERT_EQ(window->GetShownIndex(), CWeatherChartWnd::kLoopFrames - 1);

        window->ShowChart(Name(c.next));
        EXPECT_EQ(window->GetShownIndex(), 0) << c.next;
        EXPECT_EQ(window->IsAnimating(), c.animating) << c.next;
        EXPECT_EQ(PixelAt(*window, 0, 0), c.color) << c.next;
        window->SetExpand(true);
        EXPECT_EQ(PixelAt(*window, 199, 99), c.color) << c.next;
        window->SetExpand(false);
    }
}

TEST_F(WeatherChartWndTest, AMissingLoopFrameLeavesTheChartAloneWithoutTimer)
{
    PutLoop();
    std::filesystem::remove(root / "WeatherCharts" / kDownload / "x4xreg05.png");
    auto window = Window();
    window->ShowChart(Name("xnxreg05.png"));
    EXPECT_FALSE(window->IsAnimating());
    EXPECT_EQ(PixelAt(*window, 0, 0), qRgb(255, 0, 0));
}

TEST_F(WeatherChartWndTest, TheExpandedViewStretchesTheChartFollowsTheWindowAndIsRemembered)
{
    PutChart("sfcanal.png", kRed);
    auto window = Window();
    window->ShowChart(Name("sfcanal.png"));
    window->SetExpand(true);
    EXPECT_EQ(profile->GetProfileInt("Settings", "WeatherExpand", 0), 1);
    EXPECT_EQ(PixelAt(*window, 199, 99), qRgb(255, 0, 0));

    window->resize(300, 150);
    EXPECT_EQ(PixelAt(*window, 299, 149), qRgb(255, 0, 0));
    EXPECT_TRUE(Window()->GetExpand());   // a new window reads the profile

    window->SetExpand(false);
    EXPECT_EQ(profile->GetProfileInt("Settings", "WeatherExpand", 1), 0);
    EXPECT_EQ(PixelAt(*window, 299, 149), kGrey);
    EXPECT_EQ(PixelAt(*window, 0, 0), qRgb(255, 0, 0));
}

TEST_F(WeatherChartWndTest, AChartWhoseFileIsGoneShowsThePromptOnWhite)
{
    auto window = Window();
    window->ShowChart(Name("gone.png"));
    EXPECT_FALSE(window->IsAnimating());
    EXPECT_EQ(PixelAt(*window, 199, 99), qRgb(255, 255, 255));
}

// A download cut short or damaged on the line is a PNG that does not decode:
// the window says so rather than drawing a dot of it on grey; a file of
// another kind still shows as the small blank image on grey.
TEST_F(WeatherChartWndTest, APngThatDoesNotDecodeIsToldAsCorrupted)
{
    PutChart("sfcanal.png", kRed);
    const std::filesystem::path folder = root / "WeatherCharts" / kDownload;
    std::string whole;
    {
        std::ifstream in(folder / "sfcanal.png", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const struct {
        const char* name;
        std::string bytes;
        bool corrupted;
    } cases[] = {
        {"cut.png", whole.substr(0, whole.size() / 2), true},
        {"garbage.png", "\x89PNG\r\n\x1a\n" + std::string(200, 'g'), true},
        {"text.png", "CHART NOT AVAILABLE", false},
    };
    for (const auto& c : cases) {
        std::ofstream(folder / c.name, std::ios::binary) << c.bytes;
        auto window = Window();
        window->ShowChart(Name(c.name));
        const QImage shown = window->grab().toImage();
        EXPECT_EQ(shown.pixel(199, 99) != kGrey, c.corrupted) << c.name;
        int ink = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 12; x < 100; ++x)   // right of where a 10 x 10 image would be
                ink += qGray(shown.pixel(x, y)) < 100;
        EXPECT_EQ(ink > 20, c.corrupted) << c.name << ": the words, not a 10 x 10 dot";
    }
}

}  // namespace
