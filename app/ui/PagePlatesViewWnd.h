#pragma once
// The cockpit's plate view page: the shell's approach plate window filling
// the page, fed the cockpit's notifications.

#include "PlateWnd.h"
#include "SingleWindowPage.h"

class CPagePlatesViewWnd : public CSingleWindowPage<CPlateWnd> {
public:
    static constexpr int kBlockKind = 21;

    explicit CPagePlatesViewWnd(QWidget* parent);

    CPlateWnd* GetPlate() const { return Hosted(); }
};
