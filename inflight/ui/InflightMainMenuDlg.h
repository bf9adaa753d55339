#pragma once
// The in-flight main menu, beside the soft-key bar: flight plan load and
// save, reverse and clear route, the desired altitude, the SID and STAR
// selection, the status windows, the page configuration, the preferences,
// and the way out of in-flight mode.

#include "BaseStatusWnd.h"

#include <functional>

class CButtonEx;

class CInflightMainMenuDlg : public CBaseStatusWnd {
public:
    static constexpr int kControlId = 3001;
    enum Command {
        kSetAltitude = 5005,
        kGpsStatus = 5006,
        kWeatherStatus = 5007,
        kLoad = 5008,
        kSave = 5009,
        kConfigurePage = 5010,
        kPreferences = 5011,
        kCloseMenu = 5012,
        kExit = 5013,
        kTrafficStatus = 5014,
        kClearRoute = 5015,
        kReverseRoute = 5016,
        kSelectSid = 5017,
        kSelectStar = 5018,
    };

    // What the menu asks of the program around it.
    struct SActions {
        // The main window's document commands, by the menu's command id.
        std::function<void(int command)> document;
        std::function<void()> setAltitude;
        // The preferences dialog on its in-flight page.
        std::function<void()> preferences;
        // Leaves in-flight mode once the pilot has confirmed.
        std::function<void()> exit;
    };

    CInflightMainMenuDlg(QWidget* parent, SActions actions);
    ~CInflightMainMenuDlg() override;

    void Show(bool visible);
    bool IsShown() const { return m_shown; }
    bool GetTileMenuFlag() const { return m_tileMenu; }
    void SetTileMenuFlag(bool flag) { m_tileMenu = flag; }
    void OnCommand(int id);
    CButtonEx* GetCloseButton() const { return m_pClose; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SActions m_actions;
    CButtonEx* m_pClose;
    bool m_shown = false;
    bool m_tileMenu = false;
};
