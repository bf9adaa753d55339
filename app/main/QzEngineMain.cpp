// QzEngine: the Qt application, the one application object and the main
// frame it shows.

#include "QzEngineApp.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the main frame until the window library provides it.
class CPlaceholderFrame : public QMainWindow, public IMainFrame {
public:
    explicit CPlaceholderFrame(const std::string& title)
    {
        setWindowTitle(QString::fromStdString(title));
        setCentralWidget(new QLabel("Quazel", this));
    }
    void ShowMaximized() override { showMaximized(); }
    void PostFrameMessage(UINT, WPARAM, LPARAM) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    CQzEngineApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    app.SetMainFrameFactory([](CQzEngineApp& engine) -> std::unique_ptr<IMainFrame> {
        return std::make_unique<CPlaceholderFrame>(engine.GetAppName());
    });
    return app.Run();
}
