#pragma once
// The "Find" view of the cockpit's plate page: the map of the airports with
// plates beside a tree of those airports. Tapping an airport in either opens
// its procedures in the tree (pages of one title make one row, except the
// minimums titles, which open into their pages); tapping a procedure or a
// page asks the owner to show its plate. A zoom menu with its "Close" key
// lies over the map's inner edge while it is shown.

#include "CoreList.h"
#include "MapMessageTarget.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CButtonEx;
class CDisplayMapPrefs;
class CInflightListCtrl;
class CInflightListItem;
class CInflightMapPlateMenu;
class CMapPlateWnd;
class CPlate;
class CWaypoint;
struct SInflightListNotify;

class CInflightPlateMapSlctWnd : public QWidget, public CMapMessageTarget {
public:
    static constexpr int kListId = 2005;
    static constexpr int kCloseId = 5501;
    static constexpr int kPlateZoomLevel = 7;

    // The settings stay the page's and must outlive the view; the view turns
    // the plate markers on in them. Without any the map keeps its own.
    CInflightPlateMapSlctWnd(QWidget* parent, CDisplayMapPrefs* display);
    ~CInflightPlateMapSlctWnd() override;

    // Called, a turn of the event loop later, with the plate a tap chose.
    void SetShowPlateHandler(std::function<void(const CPlate*)> handler) { m_onShowPlate = std::move(handler); }
    void OnAppNotify(int code, void* data);
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The airport of the selected row's plate; null without one.
    const CWaypoint* GetSelectedAirport() const;
    const std::string& GetSelectedIdent() const { return m_selectedIdent; }
    void SelectAirport(const std::string& ident);
    // Replaces the airport rows with the airports the map showed in its
    // last frame and opens the selected airport again.
    void RebuildList();

    CMapPlateWnd* GetMap() const { return m_pMap; }
    CInflightListCtrl* GetList() const { return m_pList; }
    CInflightMapPlateMenu* GetMenu() const { return m_pMenu; }
    bool IsMenuShown() const { return m_menuShown; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void AddProcedureRows(CInflightListItem* airport, const std::string& ident);
    void AddPageRows(CInflightListItem* procedure, const std::string& ident, const std::string& title);
    CInflightListItem* AddRow(const std::string& text, CInflightListItem* parent, const std::string& name,
                              const std::string& itemText, const CPlate* plate, bool recalc, int hasChildren);
    void OnListTap(const SInflightListNotify& notify);
    void OnMenuTap();
    void PostShowPlate(const CPlate* plate);
    void DeleteRows();

    CDisplayMapPrefs* m_pDisplay;
    CMapPlateWnd* m_pMap;
    CInflightListCtrl* m_pList;
    CInflightMapPlateMenu* m_pMenu;
    CButtonEx* m_pClose;
    std::string m_selectedIdent;
    CCoreList m_rowItems;
    bool m_menuShown = false;
    bool m_centred = false;
    std::unique_ptr<CWaypoint> m_pPendingAirport;
    std::function<void(const CPlate*)> m_onShowPlate;
};
