/*
 * Builds the application's main window in dependency order and takes it down in reverse. The
 * constructor copies the application's folders and global objects into the shell's shared record,
 * opens the document, then makes the frame and connects the two through callbacks. The map globals
 * are set last, just before the view's first update. Later calls from the application pass through
 * to the frame as messages, menu commands, modal questions or notifications.
 */
#include "MainFrameHost.h"

#include "AccountCommands.h"
#include "AppDataPaths.h"
#include "AllPrefs.h"
#include "AppGlobals.h"
#include "DuatsRequestKinds.h"
#include "Edition.h"
#include "ExpiredDataDlg.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "PDF.h"
#include "QzEngineApp.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "ShellGlobals.h"
#include "StartupStatusDlg.h"
#include "UpdateReadyDlg.h"
#include "UpdatesGlobals.h"

CMainFrameHost::CMainFrameHost(CQzEngineApp& app)
{
    // This record is filled before the document and the frame are made. Without g_pAppPaths the
    // folders keep their defaults and the document gets an empty documents folder.
    SShellGlobals& shell = ShellGlobals();
    std::string documents;
    if (g_pAppPaths) {
        shell.programFolder = g_pAppPaths->GetAppPath();
        shell.settingsFolder = g_pAppPaths->GetSettingsPath();
        shell.portable = g_pAppPaths->IsPortable();
        documents = g_pAppPaths->GetDocumentPath();
        shell.dataRoot = g_pAppPaths->GetDataPath();
        shell.weatherRoot = g_pAppPaths->GetWorkPath();
    }
    shell.documentsFolder = documents;
    shell.gps = g_pMovingMap;
    shell.trackLog = g_pTrackList;
    shell.fonts = g_pFonts;
    shell.icons = g_pIcons;
    shell.route = g_pRoute;

    m_pDocument = std::make_unique<CQzEngineDoc>(g_pRoute, app.GetProfile(), g_pAircraftList,
                                                 shell.settingsFolder, documents);
    CDuatsRequestKinds::RegisterStoredKinds();
    SDuatsRequestFolders requestFolders;
    if (g_pAppPaths) {
        requestFolders.applicationFolder = g_pAppPaths->GetAppPath();
        // The requests' charts go where the briefing tab lists them.
        requestFolders.dataFolder = g_pAppPaths->GetWorkPath();
    }
    requestFolders.prefs = theAllPrefs ? theAllPrefs->GetDuatsPrefs() : nullptr;
    requestFolders.profile = app.GetProfile();
    requestFolders.aircraftList = g_pAircraftList;
    m_pDocument->SetRequestFolders(requestFolders);
    shell.pending = m_pDocument->GetPendingList();
    const std::string& file = app.GetCommandLineInfo().m_strFileName;
    if (file.empty())
        m_pDocument->OnNewDocument();
    else
        m_pDocument->OnOpenDocument(file);

    m_pFrame = std::make_unique<CMainFrame>();
    CMainFrame* frame = m_pFrame.get();
    frame->SetAppCommandTarget(&app);
    const std::string appName = app.GetAppName();
    // The reports' footers name the edition that made them.
    CPDF::SetProductTitle(appName);
    // The callback keeps a plain pointer to the frame and its own copy of the name, so the
    // destructor must take it off the document before the frame goes. A document titled "Trip"
    // shows as the application name, " - " and "Trip".
    auto showTitle = [frame, appName](const std::string& title) {
        frame->setWindowTitle(QString::fromStdString(appName + " - " + title));
    };
    showTitle(m_pDocument->GetTitle());
    m_pDocument->SetTitleChanged(showTitle);
    CQzEngineView* view = frame->GetView();
    view->SetDocument(m_pDocument.get());
    m_pDocument->SetViewUpdate([view](int hint) { view->OnUpdate(hint); });
    // The application is captured by reference, so it must outlive the frame and its start-up
    // status window.
    frame->GetStartupStatusDlg()->SetFinishedCountSource([&app] { return app.GetLoaderFinishedCount(); });
    // This reads the route from the shell record, so that record must be filled by now.
    SetMapWindowGlobals(frame->GetSharedGLContext());
    frame->InitialUpdateFrame();
}

CMainFrameHost::~CMainFrameHost()
{
    // Both callbacks hold plain pointers into the frame; they are cut first so that a late change
    // in the document cannot call a destroyed view or window.
    m_pDocument->SetViewUpdate(nullptr);
    m_pDocument->SetTitleChanged(nullptr);
    m_pFrame.reset();
    ClearMapWindowGlobals();
    // The record holds the pending list taken from the document, so it is emptied while the
    // document still exists; the document goes afterwards with the members.
    ShellGlobals() = SShellGlobals{};
}

void CMainFrameHost::ShowMaximized()
{
    m_pFrame->showMaximized();
    // Shown before the frame had a window, the status window would stay
    // under it; shown again now, it floats over the frame.
    CStartupStatusDlg* status = m_pFrame->GetStartupStatusDlg();
    if (status->isVisible()) {
        status->hide();
        status->show();
    }
}

void CMainFrameHost::ShowDuatsText(UINT message, const std::string& text)
{
    // The text's address travels as a number in wParam. SendMessage handles it before returning,
    // while the caller's string still exists; a posted message would read it later.
    m_pFrame->SendMessage(message, reinterpret_cast<WPARAM>(text.c_str()), 0);
}

void CMainFrameHost::OpenAccountSetup()
{
    m_pFrame->RouteCommand(CAccountCommands::kAccountInfoCommand);
}

bool CMainFrameHost::AskToViewExpiredData()
{
    // Leaving the dialog with any answer other than OK counts as no.
    return CExpiredDataDlg(g_pSubscriptions, m_pFrame.get()).DoModal() == IDOK;
}

bool CMainFrameHost::AskToInstallUpdate()
{
    const bool portable = g_pAppPaths && g_pAppPaths->IsPortable();
    const std::string product = GetTemplateField(GetEditionInfo(g_nEdition, portable).documentTemplate, 0);
    return CUpdateReadyDlg(product, m_pFrame.get()).DoModal() == IDOK;
}

int CMainFrameHost::OnAppNotify(int code, void* data)
{
    return m_pFrame->OnAppNotify(code, data);
}

std::unique_ptr<IMainFrame> MakeMainFrame(CQzEngineApp& app)
{
    return std::make_unique<CMainFrameHost>(app);
}
