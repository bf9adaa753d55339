/*
 * Hands the text to the running application's message box and returns the answer.
 */
#include "AccountBox.h"

#include "AccountTexts.h"
#include "WinApp.h"

int ShowAccountBox(const std::string& text, UINT type)
{
    CWinApp* app = CWinApp::GetApp();
    return app ? app->GetMessageBox().Show(text, AccountTexts::kCaption, type) : 0;
}
