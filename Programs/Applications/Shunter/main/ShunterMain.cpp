// Shunter: installs pending downloads or moves the data and document folders
// while QzEngine waits, showing its progress window meanwhile.

#include "ShunterApp.h"
#include "ShunterDlg.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CShunterApp app;
    CShunterDlg progress;
    progress.show();
    app.SetPump([] { QCoreApplication::processEvents(); });
    return app.Run();
}
