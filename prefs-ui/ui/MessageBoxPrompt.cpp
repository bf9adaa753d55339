/*
 * Shows warnings with an OK button, and questions whose default button is No, so pressing Enter
 * straight away declines.
 */
#include "MessageBoxPrompt.h"

#include "WinApp.h"

void CMessageBoxPrompt::Warn(const std::string& text)
{
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

bool CMessageBoxPrompt::Confirm(const std::string& text)
{
    return AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}
