#pragma once
// The plate map and the scanned chart overview over the sample data set, in
// a parent that keeps the messages they send and post.

#include "AirportList.h"
#include "AppMessages.h"
#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "EglContext.h"
#include "MapMessageTarget.h"
#include "MapBaseWnd.h"
#include "MapBuildWait.h"
#include "NavListGlobals.h"
#include "NotifyRecorder.h"
#include "Plate.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RendererGlobals.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";

// The windows' parent: keeps the messages they send and post.
class CMessageParent : public QWidget, public CMapMessageTarget {
public:
    struct SMessage {
        UINT message;
        WPARAM wParam;
        CChartPoint point;
    };
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM) override
    {
        CChartPoint point;
        if (message == WM_RASTER_MAP_CLICKED)
            point = *reinterpret_cast<const CChartPoint*>(wParam);
        messages.push_back({message, wParam, point});
    }
    int Count(UINT message) const
    {
        return static_cast<int>(std::count_if(messages.begin(), messages.end(),
                                              [&](const SMessage& m) { return m.message == message; }));
    }
    std::vector<SMessage> messages;
};

class ChartLayerMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_master = CEglContext::Create();
        g_pMasterGLContext = m_master.get();
        app = std::make_unique<CWinApp>();
        app->SetNotifyReceiver(&receiver);
        theAirportList = &airports;
        plates.LoadBooks(kDataRoot + "US/", true);
        charts.LoadCharts(kDataRoot + "US/");
        thePlates = &plates;
        theRasterList = &charts;
        settings.SetCenter(plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition());
        parent.resize(400, 300);
        parent.show();
    }
    void TearDown() override
    {
        thePlates = nullptr;
        theRasterList = nullptr;
        theAirportList = nullptr;
        g_pMasterGLContext = nullptr;
    }

    // Shows the window in the parent with the settings at the level and
    // waits for its first picture.
    template <class Window>
    std::unique_ptr<Window> Show(int level)
    {
        auto window = std::make_unique<Window>(&parent);
        settings.SetZoomLevel(level);
        // The scanned-chart overview keeps its own centre: each window
        // starts on the settings' centre here.
        const CChartPoint centre = settings.GetCenter();
        window->SetDisplayPrefs(&settings);
        window->SetCenterPoint(centre);
        window->resize(400, 300);
        window->show();
        EXPECT_TRUE(PaintAndWait(*window));
        return window;
    }

    static bool PaintAndWait(CMapBaseWnd& window)
    {
        window.repaint();
        const bool done =
            QTest::qWaitFor([&] { return !window.IsBuildPending() && window.GetShownBuilder(); }, kMapBuildWaitMs);
        window.repaint();
        QCoreApplication::processEvents();
        return done;
    }

    NotifyRecorder receiver;
    std::unique_ptr<CWinApp> app;
    CDataFileAccess access{kDataRoot};
    CAirportList airports{kDataRoot, &access};
    CPlates plates;
    CRasterList charts;
    CDisplayMapPrefs settings{nullptr};
    CMessageParent parent;

private:
    std::unique_ptr<CEglContext> m_master;
};
