#pragma once
// The base of every pane that is a plain child window: it keeps the trip and
// the pending DUATS commands its split window hands it, and receives the
// application-wide events. Panes act on the codes they know.

#include "AppNotifyReceiver.h"
#include "Types.h"

#include <QWidget>

class CEntireRouteList;
class CPendingList;

class CSplitBaseWnd : public QWidget, public CAppNotifyReceiver {
public:
    CSplitBaseWnd() = default;

    // Makes the pane a child window of parent: window name "InsideSplitWnd",
    // visible, at (0, 0, 100, 100), with id as its control id.
    void Create(QWidget* parent, UINT id);
    UINT GetDlgCtrlID() const { return m_nId; }

    // Overrides call the base first.
    virtual void SetRouteData(CEntireRouteList* route, CPendingList* pending);

    CEntireRouteList* GetRoute() const { return m_pRoute; }
    CPendingList* GetPendingList() const { return m_pPendingList; }

private:
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPendingList = nullptr;
    UINT m_nId = 0;
};
