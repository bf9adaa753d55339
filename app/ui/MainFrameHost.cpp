#include "MainFrameHost.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "QzEngineApp.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "ShellGlobals.h"

CMainFrameHost::CMainFrameHost(CQzEngineApp& app)
{
    SShellGlobals& shell = ShellGlobals();
    std::string documents;
    if (g_pAppPaths) {
        shell.settingsFolder = g_pAppPaths->GetSettingsPath();
        shell.portable = g_pAppPaths->IsPortable();
        documents = g_pAppPaths->GetDocumentPath();
        shell.dataRoot = g_pAppPaths->GetDataPath();
    }
    shell.documentsFolder = documents;
    shell.gps = g_pMovingMap;
    shell.trackLog = g_pTrackList;
    shell.fonts = g_pFonts;
    shell.icons = g_pIcons;
    shell.route = g_pRoute;

    m_pDocument = std::make_unique<CQzEngineDoc>(g_pRoute, app.GetProfile(), g_pAircraftList,
                                                 shell.settingsFolder, documents);
    const std::string& file = app.GetCommandLineInfo().m_strFileName;
    if (file.empty())
        m_pDocument->OnNewDocument();
    else
        m_pDocument->OnOpenDocument(file);

    m_pFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pFrame.get();
    frame->SetAppCommandTarget(&app);
    const std::string appName = app.GetAppName();
    auto showTitle = [frame, appName](const std::string& title) {
        frame->setWindowTitle(QString::fromStdString(appName + " - " + title));
    };
    showTitle(m_pDocument->GetTitle());
    m_pDocument->SetTitleChanged(showTitle);
    CQzEngineView* view = frame->GetView();
    view->SetDocument(m_pDocument.get());
    m_pDocument->SetViewUpdate([view](int hint) { view->OnUpdate(hint); });
    SetMapWindowGlobals(frame->GetSharedGLContext());
    frame->InitialUpdateFrame();
}

CMainFrameHost::~CMainFrameHost()
{
    m_pDocument->SetViewUpdate(nullptr);
    m_pDocument->SetTitleChanged(nullptr);
    m_pFrame.reset();
    ClearMapWindowGlobals();
    ShellGlobals() = SShellGlobals{};
}

void CMainFrameHost::ShowMaximized()
{
    m_pFrame->showMaximized();
}

void CMainFrameHost::PostFrameMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_pFrame->PostMessage(message, wParam, lParam);
}

int CMainFrameHost::OnAppNotify(int code, void* data)
{
    return m_pFrame->OnAppNotify(code, data);
}

std::unique_ptr<IMainFrame> MakeMainFrame(CQzEngineApp& app)
{
    return std::make_unique<CMainFrameHost>(app);
}
