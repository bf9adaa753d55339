// QzEngine: the Qt application, the one application object and the main
// frame it shows.

#include "DirectoryDataSet.h"
#include "MainFrameHost.h"
#include "QuickSceneDrawing.h"
#include "QzEngineApp.h"
#include "SettingsWizard.h"

#include <QApplication>

#include <malloc.h>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Blocks of 128 KB and more are mapped for themselves and given back when
    // freed. Left alone, the C library raises that bound to the largest block
    // freed so far (a window-sized picture), after which such blocks come
    // from the heap and stay there as holes between the blocks still in use:
    // 10 to 20 MB more held through a session with the cockpit and every tab.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // Each thread that allocates (the web engine's, the GL driver's) would
    // otherwise get a heap of its own, up to eight a core, each keeping its
    // freed pages: two heaps serve every thread.
    mallopt(M_ARENA_MAX, 2);
    DrawQuickScenesInSoftware();
    QApplication qtApp(argc, argv);
    // Qt takes the user's locale; numbers in files and from devices stay in
    // the C library's own notation.
    std::setlocale(LC_NUMERIC, "C");
    CQzEngineApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app.SetStartupWindowFactory(&MakeStartupWindow);
    app.SetMainFrameFactory(&MakeMainFrame);
    app.SetDirectoryDataHook(MakeDirectoryDataHook());
    return app.Run();
}
