#pragma once
// The chart tab's "Map Layers" page: how the map looks, which DUATS weather
// it overlays and, where the edition has it, which satellite weather, in a
// property grid over the program's own preferences. Each change is saved at once and announced, so every map
// redraws; the rows follow changes made elsewhere. Which groups are
// expanded is kept in the preferences.

#include "MessageBoxPrompt.h"

#include <QWidget>

#include <memory>
#include <vector>

class CAllPrefs;
class CMapLayersTabPrefs;
class CMFCPropertyGridProperty;
class CPropertyGridCtrl;
class CPropertySheetGroup;

class CXMPanelInfoDlg : public QWidget {
public:
    static constexpr unsigned kTemplateId = 310;
    static constexpr int kGridId = 2;

    // satelliteWeather: the satellite-weather group is shown too.
    CXMPanelInfoDlg(CAllPrefs& prefs, bool portable, bool satelliteWeather, QWidget* parent = nullptr);
    ~CXMPanelInfoDlg() override;

    // The chart pane hands on every notification.
    int OnAppNotify(int code, void* data);
    CPropertyGridCtrl* GetGrid() const { return m_pGrid; }

    // Where a group's expanded flag lies in the map-layer preferences.
    struct SExpandFlag {
        int (CMapLayersTabPrefs::*get)() const;
        void (CMapLayersTabPrefs::*set)(int);
    };

private:
    struct SGroup {
        std::unique_ptr<CPropertySheetGroup> group;
        const SExpandFlag& flag;
    };
    void AddGroup(std::unique_ptr<CPropertySheetGroup> group, const SExpandFlag& flag);
    void OnPropertyChanged(CMFCPropertyGridProperty& row);
    void SaveChange();

    CAllPrefs& m_prefs;
    CMessageBoxPrompt m_prompt;
    std::vector<SGroup> m_groups;
    CPropertyGridCtrl* m_pGrid;
    bool m_saveFailing = false;
};
