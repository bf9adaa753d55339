#pragma once
// The shell's plate view lent to the cockpit's plate page: it draws the
// aircraft on plates drawn to scale, without scroll bars (the cockpit pans
// with a finger).

#include "InflightPlateView.h"

class CPlateWnd;

class CCockpitPlateView : public CInflightPlateView {
public:
    explicit CCockpitPlateView(QWidget* parent);
    ~CCockpitPlateView() override;

    QWidget* Widget() override;
    void ShowPlate(const CPlate* plate, const CGDImage* image) override;
    void SetZoomPercent(int zoom) override;
    int GetZoomMode() const override;
    int GetShownPercent() const override;
    void OnAppNotify(int code, void* data) override;

private:
    CPlateWnd* m_pView;
};
