#pragma once
// The in-flight page of the GPS satellites' sky plot.

#include "TileDialog.h"

class CSatlliteViewWnd;

class CPageSatViewWnd : public CTileDialog {
public:
    explicit CPageSatViewWnd(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    CSatlliteViewWnd* GetSkyPlot() const { return m_pSkyPlot; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CSatlliteViewWnd* m_pSkyPlot;
};
