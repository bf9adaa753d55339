#pragma once
// The base of every pane that is a plain child window: it keeps the trip and
// the pending DUATS commands its split window hands it, and receives the
// application-wide events. Panes act on the codes they know.

#include "AppNotifyReceiver.h"
#include "SplitPaneData.h"
#include "Types.h"

#include <QWidget>

class CSplitBaseWnd : public QWidget, public CAppNotifyReceiver, public CSplitPaneData {
public:
    CSplitBaseWnd() = default;

    // Makes the pane a child window of parent: window name "InsideSplitWnd",
    // visible, at (0, 0, 100, 100), with id as its control id.
    void Create(QWidget* parent, UINT id);
    UINT GetDlgCtrlID() const { return m_nId; }

private:
    UINT m_nId = 0;
};
