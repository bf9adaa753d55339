#pragma once
// The in-flight page of the page menu: the pilot's pages as buttons, the
// current one checked, filling the page.

#include "PageStatusWnd.h"
#include "SingleWindowPage.h"

class CTileList;

class CPageListWnd : public CSingleWindowPage<CPageStatusWnd> {
public:
    static constexpr int kBlockKind = 30;

    // The pages stay the caller's; null shows no page buttons.
    CPageListWnd(QWidget* parent, CTileList* pages);

    void OnAppNotify(int code, void* data) override;
    CPageStatusWnd* GetMenu() const { return Hosted(); }
};
