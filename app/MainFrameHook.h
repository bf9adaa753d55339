#pragma once
// What the application needs of its main window, so that the application
// does not depend on the window library: the program hands it a function
// that makes the main frame (the main view and the document come with it).
// The frame receives every notification after the view.

#include "AppNotifyReceiver.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <string>

class CQzEngineApp;

class IMainFrame : public CAppNotifyReceiver {
public:
    // Shows the frame maximised.
    virtual void ShowMaximized() = 0;
    // Shows a DUATS session's text (WM_APP_DUATS_STATUS or
    // WM_APP_DUATS_BYTES) in the status bar; the frame keeps a copy.
    virtual void ShowDuatsText(UINT message, const std::string& text) = 0;
    // Runs the account set-up as Help, "Account Information..." does.
    virtual void OpenAccountSetup() = 0;
    // Tells that navigation data are expired or missing; true when the user
    // chose to view them in the Updater.
    virtual bool AskToViewExpiredData() = 0;
    // Tells that a software update is ready to install; true on Update Now.
    virtual bool AskToInstallUpdate() = 0;
};

// Makes the main frame; null when it could not be made, which ends the start.
using MainFrameFactory = std::function<std::unique_ptr<IMainFrame>(CQzEngineApp& app)>;
