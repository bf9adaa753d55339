#include "SatelliteWeather.h"

#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "IApplication.h"
#include "MapGlobals.h"
#include "NotifyCodes.h"
#include "RendererGlobals.h"
#include "XMCurrent.h"
#include "XMPrefs.h"
#include "XMProductType35.h"
#include "XMThread.h"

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

void CSatelliteWeather::Start()
{
    if (IsRunning() || !m_pPrefs)
        return;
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
