#pragma once
// The check lists of the trip's aircraft as a touch tree: a row per check
// list that opens to its items, a tap on an item checks or clears it, and
// "Select All" and "Clear All" act on the check list of the chosen row. The
// marks are the items' own, so they stay with the aircraft for the run.

#include "TileDialog.h"

#include <QWidget>

#include <memory>
#include <vector>

class CAircraft;
class CButtonEx;
class CCheckList;
class CCheckListItem;
class CInflightListCtrl;
class CInflightListItem;
struct SInflightListNotify;

class CCheckListWnd : public CTileDialog {
public:
    static constexpr int kListId = 2005;
    static constexpr int kSelectAllId = 5001;
    static constexpr int kClearAllId = 5002;

    explicit CCheckListWnd(QWidget* parent);
    ~CCheckListWnd() override;

    // Shows the aircraft's check lists, unless it is the one shown already.
    void SetAircraft(CAircraft* aircraft);
    // Page shown and settings closed give the trip's aircraft again.
    void OnAppNotify(int code, void* data) override;
    // Every item of the chosen row's check list done (1) or not (0).
    void MarkAll(int mark);

    CInflightListCtrl* GetList() const { return m_pList; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct SItemRow {
        CCheckList* list;
        CCheckListItem* item;
    };

    void Fill();
    // Fill again from the trip's aircraft, the open lists kept open.
    void Refill();
    // The item rows of a list's row, made the first time it opens.
    void AddItemRows(CInflightListItem* row);
    void UpdateMarks();
    void OnRowTapped(const SInflightListNotify& notify);
    CCheckList* ListOfRow(int row) const;

    CAircraft* m_pAircraft = nullptr;
    CInflightListCtrl* m_pList;
    CButtonEx* m_pSelectAll;
    CButtonEx* m_pClearAll;
    std::vector<std::unique_ptr<SItemRow>> m_itemRows;
};
