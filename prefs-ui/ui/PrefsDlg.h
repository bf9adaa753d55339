#pragma once
// "Preferences": one tab per settings page. The dialog edits a working copy
// of the preferences it is given; OK lets every page that was opened write
// its controls into the copy, copies the copy back, saves it and announces
// the change (notification 215). Cancel throws the copy away; only the
// aircraft and pilots pages, which write their files at once, leave lasting
// changes. Pages are made the first time their tab is chosen.

#include "Dialog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CAircraftProfiles;
class CAllPrefs;
class CAppDataPaths;
class CPilotList;
class CPrefsPage;
class IDeviceSource;
class QStackedWidget;
class QTabBar;

// What the pages need of the running program besides the preferences.
struct SPrefsServices {
    int edition = 0;
    // The folder set of the run; without it the data folders page is not offered.
    const CAppDataPaths* folders = nullptr;
    // Without them the pilots or the aircraft page is not offered.
    CPilotList* pilots = nullptr;
    CAircraftProfiles* aircraft = nullptr;
    std::string documentsFolder;
    // Whether the GPS receiver (or a simulation) or the traffic receiver runs now.
    std::function<bool()> gpsActive;
    std::function<bool()> trafficRunning;
    // The serial ports the GPS and traffic pages offer; their names.
    std::function<std::vector<std::string>()> serialPorts;
    // The dial-out devices of the DUATS setup; none when null.
    const IDeviceSource* modems = nullptr;
};

class CPrefsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 141;
    static constexpr int kResetId = 1091;
    static constexpr int kTabId = 1395;

    enum PageId {
        kNavigationPage = 0,
        kAirspacePage = 1,
        kGpsPage = 6,
        kNearestFilterPage = 8,
        kEmergencyFilterPage = 9,
        kInflightPage = 10,
        kAircraftPage = 11,
        kPilotsPage = 12,
        kTrafficPage = 14,
        kDataFoldersPage = 15,
        kGeneralPage = 16,
    };

    CPrefsDlg(SPrefsServices services, QWidget* parent = nullptr);
    ~CPrefsDlg() override;

    // The preferences to edit (the program's own) and the zoom level whose
    // column the level pages tint (0 none). Before the dialog is shown.
    void SetPrefs(CAllPrefs* prefs, int highlightedLevel);
    // The page whose tab opens first; the first tab when it is not offered.
    void SetStartPage(int pageId) { m_nStartPage = pageId; }

    // Whether the edition's dialog has the page at all (the base editions
    // have no GPS, airport filter or traffic pages).
    static bool EditionOffers(int pageId, int edition);
    // The page ids of the tabs offered, in tab order.
    const std::vector<int>& GetTabPageIds() const { return m_tabPageIds; }
    // The page id of the tab shown; -1 before the dialog is shown.
    int GetCurrentPageId() const;
    // The page of the id once it was made, else null.
    CPrefsPage* GetPage(int pageId) const;
    CAllPrefs* GetWorkingCopy() const { return m_pWorking.get(); }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void AddPage(int pageId, const char* caption);
    bool IsOffered(int pageId) const;
    std::unique_ptr<CPrefsPage> CreatePage(int pageId);
    void ShowCurrentPage();
    void OnResetToDefaults();
    void Notify(int code);

    SPrefsServices m_services;
    std::unique_ptr<CAllPrefs> m_pWorking;
    int m_nStartPage = -1;
    int m_nHighlightedLevel = 0;
    std::map<int, CPrefsPage*> m_pages;   // children of the page stack
    std::vector<int> m_tabPageIds;
    CAllPrefs* m_pPrefs = nullptr;
    QTabBar* m_pTabs;
    QStackedWidget* m_pPageStack;
    QWidget* m_pReset;
};
