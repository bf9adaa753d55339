#pragma once
// The cockpit's plate view page: the shell's approach plate window filling
// the page, fed the cockpit's notifications.

#include "TileDialog.h"

class CPlateWnd;

class CPagePlatesViewWnd : public CTileDialog {
public:
    static constexpr int kBlockKind = 21;

    explicit CPagePlatesViewWnd(QWidget* parent);

    void OnAppNotify(int code, void* data) override;

    CPlateWnd* GetPlate() const { return m_pPlate; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CPlateWnd* m_pPlate;
};
