/*
 * Routes the cockpit's questions, warnings and notifications to the application object. When there
 * is none, a question counts as answered No and the other calls do nothing, so callers need not
 * check for it.
 */
#include "CockpitMessages.h"

#include "IMessageBox.h"
#include "InflightCodes.h"
#include "TileWindow.h"
#include "WinApp.h"

#include <QWidget>

namespace {

constexpr const char* kCaption = "InFlight";

}  // namespace

bool AskYesNo(const std::string& question)
{
    CWinApp* app = CWinApp::GetApp();
    return app && app->GetMessageBox().Show(question, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

bool ConfirmLeavingInflight()
{
    return AskYesNo("Are you sure you want to exit InFlight?");
}

void ReportProblem(const std::string& text)
{
    if (CWinApp* app = CWinApp::GetApp())
        app->GetMessageBox().Show(text, kCaption, MB_OK | MB_ICONWARNING);
}

void NotifyApp(int code, void* data)
{
    if (IApplication* app = AfxGetApp())
        app->Notify(code, data);
}

bool NotifyTilePressed(const QWidget* touched)
{
    // The walk starts at the parent, so a touched tile is not matched against itself; with nested
    // tiles the innermost one around the touched window is reported.
    for (QWidget* window = touched ? touched->parentWidget() : nullptr; window; window = window->parentWidget()) {
        if (auto* tile = dynamic_cast<CTileWindow*>(window)) {
            NotifyApp(inflight::kWindowPressed, tile);
            return true;
        }
    }
    return false;
}
