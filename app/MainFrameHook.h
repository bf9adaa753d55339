#pragma once
// What the application needs of its main window, so that the application
// does not depend on the window library: the program hands it a function
// that makes the main frame (the main view and the document come with it).
// The frame receives every notification after the view.

#include "AppNotifyReceiver.h"
#include "Types.h"

#include <functional>
#include <memory>

class CQzEngineApp;

class IMainFrame : public CAppNotifyReceiver {
public:
    // Shows the frame maximised.
    virtual void ShowMaximized() = 0;
    // Queues a window message for the frame (the DUATS status texts).
    virtual void PostFrameMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// Makes the main frame; null when it could not be made, which ends the start.
using MainFrameFactory = std::function<std::unique_ptr<IMainFrame>(CQzEngineApp& app)>;
