// The 3-D view's window shows the view's frames at its own size and passes
// the view's commands on.

#include "EglContext.h"
#include "HITSTerrain.h"
#include "HitsPrefs.h"
#include "IApplication.h"
#include "IDataFileFolders.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "TerrainViewWnd.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstdint>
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

TEST(TerrainViewWnd, ShowsTheSkyOverTheTerrainAndTakesCommands)
{
    StatusLog log;
    const std::unique_ptr<CEglContext> master = CEglContext::Create();
    ASSERT_TRUE(master) << "no EGL surfaceless context";
    g_pMasterGLContext = master.get();
    {
        CHitsPrefs settings;
        settings.SetManual(1);
        settings.SetTilt(-0.25);
        NoFolders folders;
        STerrainSources sources;
        sources.folders = &folders;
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
    g_pMasterGLContext = nullptr;
}

} // namespace
