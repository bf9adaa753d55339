#pragma once
// What the application needs of its start-up window, so that the application
// does not depend on the window library: the program hands it a function
// that makes the window. The window shows the splash while the program
// starts and runs the end-user agreement, the account set-up and the
// pending-data question over it.

#include <functional>
#include <memory>
#include <string>

class CUserInfo;

class IStartupWindow {
public:
    virtual ~IStartupWindow() = default;
    // Shows the agreement when forced or due; false when the user refused it.
    virtual bool ShowLicenseAgreement(bool forced) = 0;
    // The account set-up sequence over the record; save keeps the record,
    // false when it could not.
    virtual void RunAccountSetup(CUserInfo& record, std::function<bool()> save) = 0;
    // Asks whether downloaded data that wait to be installed go in now; true
    // on Yes. Callable from any thread: the question is asked on the main one.
    virtual bool AskToInstallPendingData() = 0;
    // The start is over: the window goes, the object stays.
    virtual void DestroyWindow() = 0;
};

// Makes the start-up window, shown, over the program folder and the data root.
using StartupWindowFactory =
    std::function<std::unique_ptr<IStartupWindow>(const std::string& programFolder, const std::string& dataRoot)>;
