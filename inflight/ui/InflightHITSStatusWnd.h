#pragma once
// The option menu beside the 3-D terrain page: background, overlays and
// viewing distance, checked as the view's settings stand. The page knows the
// rows by their index and changes the settings itself.

#include "InflightListCtrl.h"

class CHitsPrefs;

class CInflightHITSStatusWnd : public CInflightListCtrl {
public:
    static constexpr int kMenuId = 2006;
    static constexpr int kRowCount = 15;

    // The settings stay the page's and must outlive the menu.
    CInflightHITSStatusWnd(QWidget* parent, const CHitsPrefs* settings);

    void UpdateChecks();
    // View, zoom and 3-D setting changes refresh the checks; the soft-key
    // query is left to others.
    void OnPageNotify(int code, void* data);

private:
    const CHitsPrefs* m_pSettings;
};
