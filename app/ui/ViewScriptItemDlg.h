#pragma once
// "View Script Item": the panel a view-script item shows, for how long, and
// on the map-like panels (Chart, Approaches, Raster Charts) its zoom choice
// and what the moving map follows. Other panels offer only "None".

#include "Dialog.h"

#include <vector>

class CViewScriptItem;
class QComboBox;
class QSpinBox;

class CViewScriptItemDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 285;
    static constexpr int kTabId = 1160;
    static constexpr int kDurationId = 1119;
    static constexpr int kZoomId = 1399;
    static constexpr int kFocusId = 1431;
    static constexpr int kMinDuration = 1;
    static constexpr int kMaxDuration = 32000;

    // The panel's name by panel id; empty past WebInfo.
    static const char* TabName(int tabId);
    // The focus entry's name; empty for an unknown focus.
    static const char* FocusName(int focus);
    // Whether the panel has zoom and focus choices.
    static bool HasZoom(int tabId);
    // The zoom entries of the panel, in index order; "None" where it has none.
    static std::vector<const char*> ZoomChoices(int tabId);

    // Edits the item's values; they are written back only on OK.
    explicit CViewScriptItemDlg(CViewScriptItem& item, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // Offers the chosen panel's focus and zoom entries, keeping the indexes.
    void FillChoices();

    CViewScriptItem& m_item;
    int m_nZoom = 0;
    int m_nFocus = 0;
    QComboBox* m_pTab;
    QSpinBox* m_pDuration;
    QComboBox* m_pZoom;
    QComboBox* m_pFocus;
};
