#pragma once
// The page configuration dialog: a grid of tile choices with a check mark
// column for the top panel and one for the bottom, and "Full Page Layout",
// which drops the bottom column and makes the page one tile.

#include "Dialog.h"

#include <QRect>

#include <memory>

class CButtonEx;
class CGDImage;
class CInFlightGridCtrl;
class CInFlightMenuList;
class QCheckBox;

class CInFlightMenuDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 298;
    static constexpr int kFullPageId = 1241;
    static constexpr int kGridId = 2001;

    // Where the dialog goes on a screen, and the grid's text height there.
    struct SPlacement {
        QRect frame;
        int fontHeight;
    };
    static SPlacement Place(int screenWidth, int screenHeight, int fontHeight);

    // The choices stay the caller's; the dialog marks them.
    CInFlightMenuDlg(CInFlightMenuList* choices, QWidget* parent);
    ~CInFlightMenuDlg() override;

    void RefreshGrid();
    // A click in the grid: a check column chooses the row's entry.
    void OnGridClick(int row, int column);
    CInFlightGridCtrl* GetGrid() const { return m_pGrid; }
    QCheckBox* GetFullPage() const { return m_pFullPage; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CInFlightMenuList* m_pChoices;
    CInFlightGridCtrl* m_pGrid;
    std::unique_ptr<CGDImage> m_pCheck;
    CButtonEx* m_pOk;
    CButtonEx* m_pCancel;
    QCheckBox* m_pFullPage;
};
