#pragma once
// The chart tab's "Map Layers" page: how the map looks and which DUATS
// weather it overlays, in a property grid over the program's own
// preferences. Each change is saved at once and announced, so every map
// redraws; the rows follow changes made elsewhere. Which groups are
// expanded is kept in the preferences.

#include "MessageBoxPrompt.h"

#include <QWidget>

#include <memory>
#include <vector>

class CAllPrefs;
class CMFCPropertyGridProperty;
class CPropertyGridCtrl;
class CPropertySheetGroup;

class CXMPanelInfoDlg : public QWidget {
public:
    static constexpr unsigned kTemplateId = 310;
    static constexpr int kGridId = 2;

    CXMPanelInfoDlg(CAllPrefs& prefs, bool portable, QWidget* parent = nullptr);
    ~CXMPanelInfoDlg() override;

    // The chart pane hands on every notification.
    int OnAppNotify(int code, void* data);
    CPropertyGridCtrl* GetGrid() const { return m_pGrid; }

private:
    void OnPropertyChanged(CMFCPropertyGridProperty& row);

    CAllPrefs& m_prefs;
    CMessageBoxPrompt m_prompt;
    std::vector<std::unique_ptr<CPropertySheetGroup>> m_groups;
    CPropertyGridCtrl* m_pGrid;
};
