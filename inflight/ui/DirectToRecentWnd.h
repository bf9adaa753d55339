#pragma once
// The recent direct-to targets as a touch list, newest first, as they were
// when the window was made.

#include "CockpitIcons.h"
#include "TileDialog.h"

#include <QWidget>

#include <functional>
#include <memory>

class CDirectToPrefs;
class CInflightListCtrl;
class CWaypoint;

class CDirectToRecentWnd : public CTileDialog {
public:
    static constexpr int kListId = 2005;

    // Null recent: an empty list.
    CDirectToRecentWnd(QWidget* parent, const CDirectToPrefs* recent);
    ~CDirectToRecentWnd() override;

    void OnAppNotify(int code, void* data) override;
    void SetSelectionHandler(std::function<void()> handler) { m_onSelectionChanged = std::move(handler); }
    std::unique_ptr<CWaypoint> GetSelectedCopy() const;
    CInflightListCtrl* GetList() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList(const CDirectToPrefs* recent);

    CInflightListCtrl* m_pList;
    CCockpitIcons m_icons;
    std::vector<std::unique_ptr<CWaypoint>> m_entries;   // copies, in list order
    std::function<void()> m_onSelectionChanged;
};
