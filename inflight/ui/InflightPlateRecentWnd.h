#pragma once
// The "Recent" view of the cockpit's plate page: the plates shown since the
// program started, newest first, as "airport (title)"; a tap asks the owner
// to show the plate again.

#include <QWidget>

#include <functional>

class CInflightListCtrl;
class CPlate;
class CRecentIPList;
class CWaypoint;

class CInflightPlateRecentWnd : public QWidget {
public:
    static constexpr int kListId = 2005;

    // The list stays the caller's (the preferences'); it may be null.
    CInflightPlateRecentWnd(QWidget* parent, const CRecentIPList* recent);

    void SetShowPlateHandler(std::function<void(const CPlate*)> handler) { m_onShowPlate = std::move(handler); }
    void OnAppNotify(int code, void* data);
    void Fill();
    // The selected entry's airport; null without one.
    const CWaypoint* GetSelectedAirport() const;
    CInflightListCtrl* GetList() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const CPlate* SelectedPlate() const;

    const CRecentIPList* m_pRecent;
    CInflightListCtrl* m_pList;
    std::function<void(const CPlate*)> m_onShowPlate;
};
