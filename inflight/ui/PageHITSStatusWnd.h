#pragma once
// The in-flight page of the 3-D view's status strip.

#include "HITSStatusWnd.h"
#include "SingleWindowPage.h"

class CPageHITSStatusWnd : public CSingleWindowPage<CHITSStatusWnd> {
public:
    static constexpr int kBlockKind = 35;

    explicit CPageHITSStatusWnd(QWidget* parent) : CSingleWindowPage(parent) {}

    CHITSStatusWnd* GetStrip() const { return Hosted(); }
};
