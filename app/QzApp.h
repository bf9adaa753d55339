#pragma once
// The application base shared by the program's executables: the common start
// (the folder set), and the running application object as every part of the
// program reaches it to send notifications.

#include "WinApp.h"

#include <string>

class CQzApp : public CWinApp {
public:
    CQzApp() = default;
    // Deletes the folder set.
    ~CQzApp() override;

    // The running application, or null.
    static CQzApp* GetApp();

    // Builds the folder set (g_pAppPaths) from the program's file name for
    // the whole run. True when done.
    virtual bool InitCommon(const std::string& programFileName);
};
