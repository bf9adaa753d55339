// QzEngine: the Qt application, the one application object and the main
// frame it shows.

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "MainFrame.h"
#include "QzEngineApp.h"
#include "ShellGlobals.h"

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

namespace {

// The main frame as the application sees it.
class CMainFrameHost : public IMainFrame {
public:
    CMainFrameHost() : m_pFrame(std::make_unique<CMainFrame>()) {}
    ~CMainFrameHost() override { ShellGlobals() = SShellGlobals{}; }

    void ShowMaximized() override { m_pFrame->showMaximized(); }
    void PostFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        m_pFrame->PostMessage(message, wParam, lParam);
    }
    int OnAppNotify(int code, void* data) override { return m_pFrame->OnAppNotify(code, data); }

    CMainFrame& Frame() { return *m_pFrame; }

private:
    std::unique_ptr<CMainFrame> m_pFrame;
};

std::unique_ptr<IMainFrame> MakeMainFrame(CQzEngineApp& app)
{
    SShellGlobals& shell = ShellGlobals();
    if (g_pAppPaths) {
        shell.settingsFolder = g_pAppPaths->GetSettingsPath();
        shell.portable = g_pAppPaths->IsPortable();
    }
    shell.fonts = g_pFonts;
    shell.icons = g_pIcons;
    auto host = std::make_unique<CMainFrameHost>();
    host->Frame().setWindowTitle(QString::fromStdString(app.GetAppName()));
    host->Frame().InitialUpdateFrame();
    return host;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CQzEngineApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app.SetMainFrameFactory(&MakeMainFrame);
    return app.Run();
}
