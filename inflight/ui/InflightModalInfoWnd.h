#pragma once
// The information, satellite view, weather status, traffic view and SID/STAR
// tiles over the whole in-flight window: made for one request and destroyed
// by the in-flight window when closed, also when a procedure was chosen.

#include "InflightModalWnd.h"

class CInflightModalInfoWnd : public CInflightModalWnd {
public:
    CInflightModalInfoWnd(QWidget* parent, int tileType, std::function<void()> onClose);

    void OnAppNotify(int code, void* data) override;

protected:
    SModalLayout Place(int width, int height) const override { return LayOutInfoModal(width, height); }
};
