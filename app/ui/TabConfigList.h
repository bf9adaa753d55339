#pragma once
// The main view's page tabs: the default set, and the file
// "Local\tabconfig.xml" in the settings folder into which the tabs write
// themselves when asked (event 153). Nothing reads that file back: every
// start begins with the default tabs.

#include "TabConfigBaseList.h"

#include <string>

// Asks the tab list to write its file.
constexpr int NOTIFY_SAVE_TAB_CONFIG = 153;

class CTabConfigList : public CTabConfigBaseList {
public:
    CTabConfigList() = default;

    CTabConfigBaseObject* CreateObject() override;
    // Saves on NOTIFY_SAVE_TAB_CONFIG after passing it on.
    int OnAppNotify(int code, void* data) override;
    void Save() override;
    // Chart, DUATS, Approaches, Apt Info, Reports, Updater (not in the
    // portable layout), WebInfo, each with a split position of 160.
    void SetDefaults() override;

    // The file's text: TabElements with one Tab (PanelName, PanelID,
    // SplitPosition) per tab.
    std::string GetXmlText() const;
    // Where Save writes: the settings folder's "Local\tabconfig.xml".
    static std::string GetFilePath();
};
