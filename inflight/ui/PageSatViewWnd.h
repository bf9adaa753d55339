#pragma once
// The in-flight page of the GPS satellites' sky plot.

#include "SatlliteViewWnd.h"
#include "SingleWindowPage.h"

class CPageSatViewWnd : public CSingleWindowPage<CSatlliteViewWnd> {
public:
    explicit CPageSatViewWnd(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    CSatlliteViewWnd* GetSkyPlot() const { return Hosted(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
