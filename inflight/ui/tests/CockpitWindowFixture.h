#pragma once
// The in-flight window's tests: an application whose notifications reach the
// window as the main view hands them on, an OpenGL master context for the
// touch keys, a fake message box and a scratch folder for the layout file.

#include "EglContext.h"
#include "FakeMessageBox.h"
#include "InFlightWnd.h"
#include "RendererGlobals.h"
#include "ScratchFolder.h"
#include "WinApp.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Shows the window at that size and waits until it is on the screen.
inline void ShowAt(QWidget& window, int width, int height)
{
    window.resize(width, height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The application's notifications go to the in-flight window, as the main
// view hands them on while in-flight mode runs; every code is kept.
class CInflightReceiver : public CAppNotifyReceiver {
public:
    int OnAppNotify(int code, void* data) override
    {
        codes.push_back(code);
        return window ? window->OnAppNotify(code, data) : 0;
    }
    CInFlightWnd* window = nullptr;
    std::vector<int> codes;
};

// A tile window that keeps what it is told, for windows whose pages only count
// the notifications.
class CCountingTileWindow : public CTileWindow {
public:
    explicit CCountingTileWindow(std::vector<int>& codes) : m_codes(codes) {}
    void SetTile(int, int, CBlockPrefsList*) override {}
    void MoveTo(const SCockpitRect&) override {}
    void ShowTile(bool) override {}
    void OnAppNotify(int code, void*) override { m_codes.push_back(code); }

private:
    std::vector<int>& m_codes;
};

class CCountingInFlightWnd : public CInFlightWnd {
public:
    using CInFlightWnd::CInFlightWnd;
    CTileWindow* CreateTileWindow() override { return new CCountingTileWindow(tileCodes); }
    std::vector<int> tileCodes;
};

class CockpitWindowTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        master = CEglContext::Create();
        g_pMasterGLContext = master.get();
        app = std::make_unique<CWinApp>();
        auto box = std::make_unique<CFakeMessageBox>();
        messages = box.get();
        app->SetMessageBox(std::move(box));
        app->SetNotifyReceiver(&receiver);
        layoutPath = At("Local/InFlight.xml");
    }
    void TearDown() override
    {
        receiver.window = nullptr;
        g_pMasterGLContext = nullptr;
        ScratchFolderTest::TearDown();
    }

    template <class Window = CInFlightWnd>
    std::unique_ptr<Window> Open(int width, int height)
    {
        auto window = std::make_unique<Window>(layoutPath, CInflightMainMenuDlg::SActions{});
        receiver.window = window.get();
        window->resize(width, height);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    static QRgb PixelAt(QWidget* window, int x, int y) { return window->grab().toImage().pixel(x, y); }

    std::unique_ptr<CEglContext> master;
    std::unique_ptr<CWinApp> app;
    CFakeMessageBox* messages = nullptr;
    CInflightReceiver receiver;
    std::string layoutPath;
};

