#pragma once
// The "Raster Chart" dialog of the View menu: the scanned chart pane over the
// trip in a one-pane split window, above a "Close" button. It opens at the
// size it was closed at, centred on its parent.

#include "Dialog.h"

class CEntireRouteList;
class CPendingList;
class CSplitWnd;
class CTabRasterChartRightPane;

class CRasterChartDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 355;

    explicit CRasterChartDlg(QWidget* parent = nullptr);
    ~CRasterChartDlg() override;

    void SetRouteData(CEntireRouteList* route, CPendingList* pending);
    CTabRasterChartRightPane* GetPane() const { return m_pPane; }

    void OnInitDialog() override;
    void OnCancel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void RecalcLayout();

    CSplitWnd* m_pSplit = nullptr;
    CTabRasterChartRightPane* m_pPane = nullptr;
    QWidget* m_pCloseButton = nullptr;
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPending = nullptr;
    bool m_initialised = false;
};
