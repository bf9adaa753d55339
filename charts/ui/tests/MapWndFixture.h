#pragma once
// A vector map in a plain widget on the offscreen platform, drawing through
// an EGL master context, with the application object receiving the build
// messages and recording every notification the map sends.

#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "HeldDrawingAhead.h"
#include "MapBuildWait.h"
#include "MapWnd.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "RendererGlobals.h"
#include "WinApp.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Whether a picture shows anything: the grid at least, not one colour.
inline bool ShowsSomething(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
    return false;
}

class MapWndFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_master = CEglContext::Create();
        g_pMasterGLContext = m_master.get();
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        settings = std::make_unique<CDisplayMapPrefs>(nullptr);
        settings->SetCenter(CChartPoint(39.0, -95.0));
        settings->SetZoomLevel(4);
        map = std::make_unique<CMapWnd>();
        map->SetDisplayPrefs(settings.get());
        map->resize(400, 300);
        map->show();
    }

    void TearDown() override
    {
        map.reset();
        app.reset();
        g_pMasterGLContext = nullptr;
    }

    // Paints, and lets the build thread's message arrive.
    bool PaintAndWaitForImage()
    {
        map->repaint();
        const bool done = QTest::qWaitFor([this] { return !map->IsBuildPending() && map->GetShownBuilder(); }, kMapBuildWaitMs);
        map->repaint();
        return done;
    }

    // A new build of the view, held as its thread begins to draw ahead
    // under the compositor's lock; false when it never got there.
    bool BuildHeldAtItsDrawingAhead(const CHeldDrawingAhead& held)
    {
        map->OnAppNotify(NOTIFY_MAPS_REDRAW, nullptr);
        map->repaint();
        return map->IsBuildPending() && held.WaitUntilHeld();
    }

    // Lets the build's message arrive.
    bool WaitForTheBuild()
    {
        return QTest::qWaitFor([this] { return !map->IsBuildPending(); }, kMapBuildWaitMs);
    }

    NotifyRecorder receiver;
    std::unique_ptr<CWinApp> app;
    std::unique_ptr<CDisplayMapPrefs> settings;
    std::unique_ptr<CMapWnd> map;

private:
    std::unique_ptr<CEglContext> m_master;
};
