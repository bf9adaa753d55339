// The 3-D view's window shows the view's frames at its own size and passes
// the view's commands on.

#include "EglContext.h"
#include "HITSTerrain.h"
#include "HitsPrefs.h"
#include "IconList.h"
#include "IApplication.h"
#include "IDataFileFolders.h"
#include "NotifyCodes.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "TerrainViewWnd.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

namespace {

class NoFolders : public IDataFileFolders {
public:
    std::string GetDataFileFolder(int) const override { return ""; }
};

// The settings the view reports after each change.
class StatusLog : public IApplication {
public:
    StatusLog() { AfxSetApp(this); }
    ~StatusLog() override { AfxSetApp(nullptr); }
    int Notify(int code, void* data) override
    {
        if (code == NOTIFY_TERRAIN_STATUS_CHANGED)
            reported.push_back(data);
        return 0;
    }
    std::vector<void*> reported;

protected:
    bool Post(UINT, WPARAM, LPARAM, PayloadDeleter) override { return false; }
};

// A master context as the program keeps one, and a manual eye looking down
// over a flat patch with no data.
class TerrainViewWnd : public testing::Test {
protected:
    void SetUp() override
    {
        m_master = CEglContext::Create();
        ASSERT_TRUE(m_master) << "no EGL surfaceless context";
        g_pMasterGLContext = m_master.get();
        settings.SetManual(1);
        settings.SetTilt(-0.25);
        sources.folders = &m_folders;
    }
    void TearDown() override { g_pMasterGLContext = nullptr; }

    StatusLog log;
    CHitsPrefs settings;
    STerrainSources sources;

private:
    std::unique_ptr<CEglContext> m_master;
    NoFolders m_folders;
};

TEST_F(TerrainViewWnd, ShowsTheSkyOverTheTerrainAndTakesCommands)
{
    {
        CTerrainViewWnd window(&settings, sources);
        window.resize(200, 160);
        const QImage shown = window.grab().toImage();
        ASSERT_EQ(shown.width(), 200);
        EXPECT_EQ(QColor(shown.pixel(100, 2)), QColor(49, 185, 230));
        EXPECT_NE(QColor(shown.pixel(100, 157)), QColor(49, 185, 230));

        ASSERT_TRUE(window.GetView());
        window.OnAppNotify(NOTIFY_TERRAIN_STATUS_SETTINGS, reinterpret_cast<void*>(std::intptr_t{8}));
        EXPECT_EQ(settings.GetLevel(), 4);
        EXPECT_EQ(window.GetView()->GetTerrainManager()->GetPatchBuilds(), 2);
        // The next frame reports the changed settings.
        log.reported.clear();
        window.grab();
        EXPECT_EQ(log.reported, std::vector<void*>{&settings});
        // A resize makes a new view, which builds its own patch.
        window.resize(240, 160);
        EXPECT_EQ(window.grab().toImage().width(), 240);
        ASSERT_TRUE(window.GetView());
        EXPECT_EQ(window.GetView()->GetTerrainManager()->GetPatchBuilds(), 1);
    }
}

// A hidden window holds no view (its context, target, pictures and
// textures): shown again, it draws a new one from the eye its settings keep.
TEST_F(TerrainViewWnd, AHiddenWindowLetsItsViewGoAndDrawsAgainWhenShown)
{
    {
        QWidget page;
        page.resize(200, 160);
        auto* window = new CTerrainViewWnd(&settings, sources, &page);
        window->resize(200, 160);
        page.show();
        const QImage before = window->grab().toImage();
        ASSERT_TRUE(window->GetView());
        // The page hidden (another cockpit page shown in its place).
        page.hide();
        EXPECT_EQ(window->GetView(), nullptr);
        page.show();
        const QImage after = window->grab().toImage();
        ASSERT_TRUE(window->GetView());
        EXPECT_EQ(after, before);
    }
}

// The inset map carries the heading arrow of the program's own icon package,
// at its centre, turned to the view's heading.
TEST_F(TerrainViewWnd, TheInsetShowsTheHeadingArrowOfTheProgramsIcons)
{
    static CIconList* package = nullptr;
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    package = &icons;
    g_pFindIcon = [](const std::string& name) { return package->FindImage(name); };
    ASSERT_NE(icons.FindImage("directionarrow.png"), nullptr);
    {
        settings.SetThumbNail(1);
        // The arrow's yellow pixels in a box of the window; the inset's
        // centre is at (116, 116).
        const auto yellow = [](const QImage& shown, int left, int top, int right, int bottom) {
            int count = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const QColor pixel(shown.pixel(x, y));
                    count += pixel.red() > 160 && pixel.green() > 130 && pixel.blue() < pixel.red() - 80 ? 1 : 0;
                }
            return count;
        };
        for (const double heading : {0.0, 90.0}) {
            settings.SetAngle(heading);
            CTerrainViewWnd window(&settings, sources);
            window.resize(320, 256);
            const QImage shown = window.grab().toImage();
            EXPECT_GT(yellow(shown, 96, 96, 137, 137), 200) << heading;
            // The head's barbs reach further from the arrow's axis than its
            // shaft (more than 6 pixels): above the centre when it points
            // north, right of it when it points east.
            const int north = yellow(shown, 102, 100, 110, 116) + yellow(shown, 123, 100, 131, 116);
            const int south = yellow(shown, 102, 117, 110, 136) + yellow(shown, 123, 117, 131, 136);
            const int east = yellow(shown, 117, 102, 136, 110) + yellow(shown, 117, 123, 136, 131);
            const int west = yellow(shown, 96, 102, 116, 110) + yellow(shown, 96, 123, 116, 131);
            if (heading == 0.0) {
                EXPECT_GT(north, 20);
                EXPECT_LT(south, north / 4) << "pointing north";
            } else {
                EXPECT_GT(east, 20);
                EXPECT_LT(west, east / 4) << "pointing east";
            }
        }
    }
    g_pFindIcon = nullptr;
    icons.DeleteAll();
}

} // namespace
