#pragma once
// The in-flight page of the airport directory: the directory's tree and
// search box beside its pages, in a split window as on the main window's tab.

#include "SingleWindowPage.h"
#include "SplitWnd.h"

class CPageZuriraZaruvSelectWnd : public CSingleWindowPage<CSplitWnd> {
public:
    static constexpr unsigned kPanelId = 2002;
    static constexpr unsigned kTreeId = 3003;
    static constexpr unsigned kPagesId = 3004;

    explicit CPageZuriraZaruvSelectWnd(QWidget* parent);

    // Every code goes on to both panes.
    void OnAppNotify(int code, void* data) override;
    CSplitWnd* GetPanel() const { return Hosted(); }
};
