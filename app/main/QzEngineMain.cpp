// QzEngine: the Qt application, the one application object and the main
// frame it shows.

#include "DirectoryDataSet.h"
#include "MainFrameHost.h"
#include "ProgramHeap.h"
#include "QuickSceneDrawing.h"
#include "QzEngineApp.h"
#include "SettingsWizard.h"

#include <QApplication>

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    SetProgramHeapRules();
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
