#include "CockpitMessages.h"

#include "IMessageBox.h"
#include "WinApp.h"

namespace {

constexpr const char* kCaption = "InFlight";

}  // namespace

bool AskYesNo(const std::string& question)
{
    CWinApp* app = CWinApp::GetApp();
    return app && app->GetMessageBox().Show(question, kCaption, MB_YESNO | MB_ICONQUESTION) == IDYES;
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
