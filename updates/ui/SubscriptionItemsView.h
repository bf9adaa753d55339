#pragma once
// The Updater's list of data items: one row per item of the download
// manager's working list that passes the filters, with its name, expiry,
// size and state, coloured by state; a running software download first. The
// user checks rows and downloads the checked items or every offered one, or
// stops the downloads, or takes the data from an update disk.

#include "AppNotifyReceiver.h"

#include <QWidget>

#include <set>
#include <vector>

class CUpdaterGrid;
class QPushButton;

class CSubscriptionItemsView : public QWidget, public CAppNotifyReceiver {
public:
    static constexpr int kGridId = 2000;
    static constexpr int kCheckedId = 2001;
    static constexpr int kAllId = 2002;
    static constexpr int kStopId = 2003;
    static constexpr int kCheckAllId = 2004;
    static constexpr int kUncheckAllId = 2005;
    static constexpr int kFromDiskId = 2006;
    static constexpr int kSoftwareRow = -1;

    explicit CSubscriptionItemsView(QWidget* parent = nullptr);

    // The download tick refreshes the rows and the buttons.
    int OnAppNotify(int code, void* data) override;

    // The rows and the buttons afresh: at every download tick and filter change.
    void Refresh();
    void RefreshGrid();
    void UpdateButtons();
    void OnGridClick(int row);
    void OnCheckAll(bool checked);
    void OnDownloadChecked();
    void OnDownloadAll();
    void OnStop();
    // Takes what the update disk holds of the data to update.
    void OnUpdateFromDisk();

    CUpdaterGrid* GetGrid() const { return m_pGrid; }
    QPushButton* GetButton(int id) const;
    // The item id of each row (row 1 first); kSoftwareRow for the software row.
    const std::vector<int>& GetRowMap() const { return m_rowMap; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SItemRow;
    void FillRow(const SItemRow& item, int row);
    void FillSoftwareRow();
    int RowOf(int itemId) const;
    void RecalcLayout();

    CUpdaterGrid* m_pGrid;
    std::vector<QPushButton*> m_buttons;
    std::vector<int> m_rowMap;
    // The checked items by id: a mark stays on its item when a filter, a
    // sort or a refill moves the item to another row or hides it.
    std::set<int> m_checkedIds;
    bool m_bAnyChecked = false;
    bool m_bAnyUpdateShown = false;
    int m_nLastSubscription = -1;
};
