// QzEngine: the Qt application, the one application object and the main
// frame it shows.

#include "MainFrameHost.h"
#include "QzEngineApp.h"

#include <QApplication>

#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CQzEngineApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app.SetMainFrameFactory(&MakeMainFrame);
    return app.Run();
}
