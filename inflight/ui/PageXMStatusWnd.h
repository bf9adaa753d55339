#pragma once
// The in-flight page of the satellite-weather status list.

#include "TileDialog.h"

class CInflightXMStatus;

class CPageXMStatusWnd : public CTileDialog {
public:
    explicit CPageXMStatusWnd(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    CInflightXMStatus* GetStatus() const { return m_pStatus; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CInflightXMStatus* m_pStatus;
};
