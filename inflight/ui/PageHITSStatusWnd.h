#pragma once
// The in-flight page of the 3-D view's status strip.

#include "TileDialog.h"

class CHITSStatusWnd;

class CPageHITSStatusWnd : public CTileDialog {
public:
    static constexpr int kBlockKind = 35;

    explicit CPageHITSStatusWnd(QWidget* parent);

    void OnAppNotify(int code, void* data) override;
    CHITSStatusWnd* GetStrip() const { return m_pStrip; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CHITSStatusWnd* m_pStrip;
};
