#pragma once
// The 3-D view's status strip: a column of touch buttons for the view's map
// type, its display switches and its viewing distance. A press asks the 3-D
// views to change that setting; a view reports its settings after every
// change, and the checks follow the report.

#include "BaseStatusWnd.h"

class CHitsPrefs;

class CHITSStatusWnd : public CBaseStatusWnd {
public:
    explicit CHITSStatusWnd(QWidget* parent);

    // Checks the buttons these settings select; null checks none.
    void UpdateChecks(const CHitsPrefs* settings);
    void OnAppNotify(int code, void* data);
    void OnCommand(int id);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
