#pragma once
// The "Route" page of the chart tab's left column: the route list over the
// whole pane, filled again whenever the route changes.

#include "AppNotifyReceiver.h"
#include "Dialog.h"

class CEntireRouteList;
class CIconList;
class CRouteListBox;

class CRouteListDlg : public CDialog, public CAppNotifyReceiver {
public:
    static constexpr UINT kTemplateId = 238;
    static constexpr int kListId = 1019;

    explicit CRouteListDlg(QWidget* parent);

    void SetTrip(CEntireRouteList* trip, const CIconList* icons);
    CRouteListBox* GetListBox() const { return m_pList; }

    // Route changes and redraws fill the list again; GPS fixes and map
    // route-list commands repaint it. Every code then goes to the list.
    int OnAppNotify(int code, void* data) override;

protected:
    // A page of the main window: Escape leaves it alone.
    void OnCancel() override {}

private:
    CRouteListBox* m_pList;
};
