#pragma once
// The flight plan of the cockpit: one row per point of the trip with bearing,
// distance and time from the present position, and a menu of leg commands
// with which the pilot edits the trip in flight and chooses the active leg.
// A point being added waits here until the picker commits it.

#include "CockpitIcons.h"
#include "TileDialog.h"

#include <QWidget>

#include <memory>

class CButtonEx;
class CEntireRouteList;
class CInflightListCtrl;
class CPointPickerWnd;
class CWaypoint;

class CRouteListWnd : public CTileDialog {
public:
    static constexpr int kListId = 2004;
    static constexpr int kMenuId = 2005;
    static constexpr int kCloseId = 5501;
    static constexpr int kMenuWidth = 250;
    static constexpr int kCloseHeight = 40;

    enum ELegCommand {
        kAddAtEnd,
        kInsertBefore,
        kModify,
        kDelete,
        kActivateLeg,
        kHoldWaypoint,
        kInfo,
        kApproach,
        kSelectSid,
        kSelectStar,
        kLegCommandCount
    };

    explicit CRouteListWnd(QWidget* parent);
    ~CRouteListWnd() override;

    void OnAppNotify(int code, void* data) override;

    void RefreshList();
    void UpdateGpsColumns();
    void OnLegCommand(int command);
    void ShowMenu(bool show);
    bool IsMenuShown() const { return m_menuVisible; }

    CInflightListCtrl* GetList() const { return m_pList; }
    CInflightListCtrl* GetMenu() const { return m_pMenu; }
    CPointPickerWnd* GetPicker() const { return m_pPicker; }
    bool HasPendingPoint() const { return m_pPending != nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RecalcLayout() override;
    void UpdateMenuItems();
    void OnRouteItemChosen();
    // Opens the picker for the point; the edit ends on 649.
    void EditPoint(const CWaypoint& point);
    void CloseEdit();
    void CommitEdit(const CWaypoint* chosen);
    // The trip's point being modified, found again by what it was: the trip
    // may have changed while the picker was open. Null when it has left.
    CWaypoint* PointBeingModified(CEntireRouteList& trip) const;

    CCockpitIcons m_icons;
    CInflightListCtrl* m_pList;
    CInflightListCtrl* m_pMenu;
    CButtonEx* m_pClose;
    CPointPickerWnd* m_pPicker = nullptr;
    bool m_menuVisible = false;
    // The point being added, before the trip takes it.
    std::unique_ptr<CWaypoint> m_pPending;
    // Where it goes: a trip-wide index, -1 at the end.
    int m_insertIndex = -1;
    // The trip point being replaced: its row when the edit began, -1 for
    // none, and a copy of it as it was.
    int m_modifyIndex = -1;
    std::unique_ptr<CWaypoint> m_pModifyOriginal;
};
