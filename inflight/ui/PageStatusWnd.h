#pragma once
// The page menu: one button per pilot's page labelled with the page's tiles,
// the current page checked, and Reset and Close at the bottom.

#include "BaseStatusWnd.h"

class CTileList;

class CPageStatusWnd : public CBaseStatusWnd {
public:
    static constexpr int kControlId = 3003;
    static constexpr int kClose = 5001;
    static constexpr int kReset = 5002;
    static constexpr int kFirstPage = 5003;

    CPageStatusWnd(QWidget* parent, CTileList* pages);
    ~CPageStatusWnd() override;

    void RebuildPageButtons();
    void MarkCurrentPage();
    int PageColumnsForHeight(int height) const;
    void ShowState(bool shown);
    bool IsShown() const { return m_shown; }
    CButtonEx* GetCloseButton() const { return m_pClose; }
    CButtonEx* GetResetButton() const { return m_pReset; }
    void OnCommand(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CTileList* m_pPages;
    CButtonEx* m_pClose;
    CButtonEx* m_pReset;
    bool m_shown = false;
};
