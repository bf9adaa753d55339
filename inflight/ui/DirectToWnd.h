#pragma once
// The identifier search of the cockpit: the points whose identifier begins
// with the typed text, over the text field. It is the direct-to window's
// Search tab, the nearest window's Find tab and the point picker of the
// route list. It keeps only the identifier of the point it was opened for:
// an edit hands the chosen point on with the commit, and whoever owns the
// edited point copies it.

#include "CoreList.h"
#include "CockpitIcons.h"
#include "TileDialog.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CInFlightKeyboard;
class CInflightListCtrl;
class CWaypoint;

class CDirectToWnd : public CTileDialog {
public:
    static constexpr int kListId = 2005;

    explicit CDirectToWnd(QWidget* parent);
    ~CDirectToWnd() override;

    void OnAppNotify(int code, void* data) override;
    // Told after every search and every row the pilot chooses.
    void SetSelectionHandler(std::function<void()> handler) { m_onSelectionChanged = std::move(handler); }

    // Searches for the point's identifier; Goto then commits an edit.
    void StartEdit(const CWaypoint& point);
    // Puts the text in the field, selected, which searches.
    void SetText(const std::string& text);
    std::string GetText() const;
    void Search(const std::string& text);
    // A copy of the chosen result for the caller; null when none is chosen.
    std::unique_ptr<CWaypoint> GetSelectedCopy() const;
    // The picker's Goto: announces the chosen point as the edited point.
    void CommitSelection();

    CInflightListCtrl* GetList() const { return m_pList; }
    CInFlightKeyboard* GetKeyboard() const { return m_pKeyboard; }
    int GetResultCount() const { return m_results.GetSize(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The text field takes the keys as the search shows: a pilot types at once.
    void showEvent(QShowEvent* event) override;

private:
    void SetTarget(const CWaypoint* target);
    void FillList();

    CCoreList m_results;
    CInFlightKeyboard* m_pKeyboard;
    CInflightListCtrl* m_pList;
    CCockpitIcons m_icons;
    std::optional<std::string> m_targetIdent;
    bool m_edit = false;
    std::function<void()> m_onSelectionChanged;
};
