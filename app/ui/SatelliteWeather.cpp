#include "SatelliteWeather.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "Edition.h"
#include "IApplication.h"
#include "MapGlobals.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "RendererGlobals.h"
#include "WinApp.h"
#include "XMCurrent.h"
#include "XMPrefs.h"
#include "XMProductType35.h"
#include "XMThread.h"

#include <filesystem>

namespace {

// What the pilot reads when the receiver's folder is missing: the folder,
// and where to choose it when the edition has the setting.
std::string NoReceiverText(const std::string& folder, bool folderIsASetting)
{
    std::string text = "Baron Weather did not start: no satellite weather receiver was found. Its products are read "
                       "from the folder \"" +
                       folder +
                       "\", which is not there.\n\nConnect the receiver and start its program, which makes the folder";
    text += folderIsASetting ? ", or choose the folder it saves its products in under Baron Weather Configuration in "
                               "Map Preferences."
                             : ".";
    return text;
}

} // namespace

void PublishXMStore(CXMCurrent* store)
{
    g_pXMStore = store;
    theXMCurrent = store;
    g_pXMCurrent = store;
    MapGlobals().xmCurrent = store;
}

CSatelliteWeather::CSatelliteWeather(const CXMPrefs* prefs) : m_pPrefs(prefs) {}

CSatelliteWeather::~CSatelliteWeather()
{
    Stop();
}

bool CSatelliteWeather::HasCommand(UINT id) const
{
    return id == kStartStopCommand;
}

bool CSatelliteWeather::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() != kStartStopCommand)
        return false;
    cmdUI.Enable(m_pPrefs != nullptr, "The preferences are still being read.");
    cmdUI.SetText(IsRunning() ? "Stop Baron Weather" : "Start Baron Weather");
    return true;
}

bool CSatelliteWeather::OnCommand(UINT id)
{
    if (id != kStartStopCommand)
        return false;
    if (IsRunning())
        Stop();
    else
        Start();
    return true;
}

bool CSatelliteWeather::IsReceiverThere(const CXMPrefs* prefs)
{
    if (!prefs || prefs->GetDataPath().empty())
        return false;
    std::error_code error;
    return std::filesystem::is_directory(NativePath(prefs->GetDataPath()), error);
}

void CSatelliteWeather::Start()
{
    if (IsRunning() || !m_pPrefs)
        return;
    // Without the receiver program there is no folder of products: the
    // weather would wait for files that never come, and the pilot would see
    // an empty map with nothing to say why.
    if (!IsReceiverThere(m_pPrefs)) {
        AfxMessageBox(NoReceiverText(m_pPrefs->GetDataPath(), g_nEdition == EDITION_MAPCRATE_PRO),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    PublishXMStore(new CXMCurrent);
    // The TFRs that come over the satellite are kept in the data folder.
    if (g_pAppPaths)
        CXMProductType35::SetDumpFolder(g_pAppPaths->GetDataPath());
    m_pThread = std::make_unique<CXMThread>(m_pPrefs->GetDataPath(), g_pXMStore);
    m_worker = std::thread([thread = m_pThread.get()] { XMThreadProc(thread); });
    NotifyApplication(NOTIFY_XM_STARTED);
}

void CSatelliteWeather::Stop()
{
    if (!IsRunning())
        return;
    m_pThread->RequestStop();
    m_worker.join();
    m_pThread.reset();
    CXMCurrent* store = g_pXMStore;
    PublishXMStore(nullptr);
    delete store;
    NotifyApplication(NOTIFY_XM_STOPPED);
}
