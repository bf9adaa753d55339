/*
 * Prepares the preferences and folder set, then runs the job on a worker thread while the main
 * thread pumps window events; messages the job raises are queued and shown after it ends.
 */
#include "ShunterApp.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "DataFileAccess.h"
#include "DirectoryLocPrefs.h"
#include "ShunterJob.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

bool CShunterApp::InitInstance()
{
    // QzEngine's file name, so that the folder set is the main program's.
    InitCommon("qzengine.exe");
    SetRegistryKey("Aurifal");
    SetAppName("Quazel");
    CAllPrefs prefs(1, *g_pAppPaths, GetProfile());
    // Must precede the catalogue lookup and the job, which both take their roots from these paths.
    g_pAppPaths->SetFromPrefs(*prefs.GetDirectoryLocPrefs());
    const CDataFileAccess access(CShunterJob::GetCatalogueFolder(*g_pAppPaths));

    CShunterJob job(*GetProfile(), *g_pAppPaths, &prefs);
    job.SetDataAccess(&access);
    std::mutex mutex;
    std::vector<std::string> messages;
    // Called on the worker thread, so the text is only stored here.
    job.SetMessageShower([&](const std::string& text) {
        std::lock_guard lock(mutex);
        messages.push_back(text);
    });
    std::atomic<bool> done{false};
    std::thread worker([&] {
        job.Run();
        done = true;
    });
    while (!done) {
        if (m_pump)
            m_pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Once joined, the worker can add no more, so messages is read without the lock.
    worker.join();
    // Message boxes belong to the main thread.
    for (const std::string& text : messages)
        AfxMessageBox(text);
    return false;
}
