/*
 * Mirrors the download manager's items in a grid and passes the pilot's choices back to the
 * manager. A refresh copies the items that pass the filters, fills the rows from the copies and
 * rebuilds m_rowMap, which turns grid rows, counted from 1, into item ids for clicks, marks and
 * the highlight. The marks live in m_checkedIds, and the grid only displays them. UpdateButtons
 * relies on flags worked out by the last RefreshGrid, so the grid has to be refreshed first.
 */
#include "SubscriptionItemsView.h"

#include "AllowedItemsList.h"
#include "AppGlobals.h"
#include "CheckNewSoftware.h"
#include "DataFileAccess.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IconList.h"
#include "ItemStatus.h"
#include "NotifyCodes.h"
#include "RgbColours.h"
#include "SingleLock.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "UpdateDiskSearch.h"
#include "UpdaterFormat.h"
#include "UpdaterGrid.h"
#include "UpdaterViewText.h"
#include "UpdatesGlobals.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr unsigned kSoftwareBusyColour = 0x50A0F0;
constexpr int kCheckPicturePx = 20;

QPixmap CheckPicture()
{
    // Without the icon list or the picture an empty pixmap is returned, so the view can still be
    // built.
    const CGDImage* icon = g_pIcons ? g_pIcons->FindImage("checkmark.png") : nullptr;
    if (!icon)
        return {};
    return QPixmap::fromImage(
        GDImageToQImage(*icon, 0xFFF5F5).scaled(kCheckPicturePx, kCheckPicturePx, Qt::IgnoreAspectRatio,
                                                Qt::FastTransformation));
}

// Null as long as the manager has no data access; the filters are handed that null as it is.
const CSubscribeList* Catalogue(const CSubscriptionMngr& manager)
{
    return manager.GetDataAccess() ? &manager.GetDataAccess()->GetCatalogue() : nullptr;
}

} // namespace

// What one row shows of an item, copied under the item's lock.
struct CSubscriptionItemsView::SItemRow {
    int id;
    int status;
    int updateAvailable;
    std::string statusName;
    std::string name;
    std::string endDate;
    std::int64_t fileSize;
    std::int64_t extractedSize;
    std::int64_t downloadedBytes;
};

CSubscriptionItemsView::CSubscriptionItemsView(QWidget* parent)
    : QWidget(parent),
      m_pGrid(new CUpdaterGrid(kGridId,
                               {{"", 25, false}, {"Item", 125, false}, {"Expires", 125, true},
                                {"Size", 125, true}, {"Status", 125, true}},
                               this))
{
    const QPixmap check = CheckPicture();
    m_pGrid->SetHeaderPicture(check);
    m_pGrid->SetCheckPicture(check);
    m_pGrid->SetClickHandler([this](int row) { OnGridClick(row); });
    const std::pair<int, const char*> buttons[] = {{kCheckAllId, "Check All"},
                                                   {kUncheckAllId, "Uncheck All"},
                                                   {kFromDiskId, "Update from Disk"},
                                                   {kCheckedId, "Checked"},
                                                   {kAllId, "All"},
                                                   {kStopId, "Stop"}};
    for (const auto& [id, text] : buttons) {
        auto* button = new QPushButton(text, this);
        // GetButton finds a button by this name, so it has to be the id in decimal.
        button->setObjectName(QString::number(id));
        button->setFont(UpdaterViewFont());
        m_buttons.push_back(button);
    }
    connect(GetButton(kCheckAllId), &QPushButton::clicked, this, [this] { OnCheckAll(true); });
    connect(GetButton(kUncheckAllId), &QPushButton::clicked, this, [this] { OnCheckAll(false); });
    connect(GetButton(kCheckedId), &QPushButton::clicked, this, [this] { OnDownloadChecked(); });
    connect(GetButton(kAllId), &QPushButton::clicked, this, [this] { OnDownloadAll(); });
    connect(GetButton(kStopId), &QPushButton::clicked, this, [this] { OnStop(); });
    connect(GetButton(kFromDiskId), &QPushButton::clicked, this, [this] { OnUpdateFromDisk(); });
    GetButton(kStopId)->setEnabled(false);
    // The buttons must exist by now, since the layout and UpdateButtons use GetButton's result
    // without a null test. RecalcLayout is called again below because RefreshGrid returns early
    // while there is no manager.
    RefreshGrid();
    UpdateButtons();
    RecalcLayout();
}

// Returns null for an id that is not in the constructor's table.
QPushButton* CSubscriptionItemsView::GetButton(int id) const
{
    for (QPushButton* button : m_buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

int CSubscriptionItemsView::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_DOWNLOAD_TICK)
        Refresh();
    return 0;
}

void CSubscriptionItemsView::Refresh()
{
    RefreshGrid();
    UpdateButtons();
}

void CSubscriptionItemsView::RefreshGrid()
{
    CSubscriptionMngr* manager = g_pSubscriptions;
    if (!manager)
        return;
    // The highlight stays on its item, as the check marks do, while a filter
    // or a new item moves the rows; an item filtered out loses it.
    const int highlighted = m_pGrid->GetSelectedRow();
    // The old map is kept aside to find out which item the highlighted row stood for; the new one
    // starts empty and grows as rows are filled.
    const std::vector<int> rowsBefore = std::exchange(m_rowMap, {});
    m_bAnyUpdateShown = false;
    CUpdaterFilters& filters = manager->GetFilters();
    // After a change of subscription the old highlight is dropped instead of being carried over.
    const bool sameSubscription = filters.GetSelectedSubscription() == m_nLastSubscription;
    m_nLastSubscription = filters.GetSelectedSubscription();
    // The manager's threads add, replace and rescan items while the grid is
    // filled, so each shown row is copied under the list's and its item's lock.
    std::vector<SItemRow> shown;
    CAllowedItemsList& items = manager->GetItems();
    const CSubscribeList* catalogue = Catalogue(*manager);
    // The item pointers are used only while this lock is held. Filling the grid waits until after
    // Unlock, so the list is not held up by drawing work.
    CSingleLock* listLock = items.Lock();
    for (int i = 0; i < items.GetSize(); ++i) {
        const CSubscriptionItem& item = *items.GetItem(i);
        // Released at the end of each pass, so one item at a time is locked.
        const CSingleLock itemLock = item.ScopedLock();
        if (filters.Passes(item, catalogue))
            shown.push_back({item.m_nID, item.GetStatus(), item.m_nUpdateAvailable.load(), item.GetStatusName(),
                             item.m_strName, item.m_strEndDate, item.m_nFileSize, item.m_nExtractedSize,
                             item.m_nDownloadedBytes.load()});
    }
    items.Unlock(listLock);
    const bool software = g_pSoftwareCheck && g_pSoftwareCheck->IsDownloading();
    // The count covers the software row too: with a software download and three items there are
    // four rows.
    m_pGrid->SetItemRowCount(static_cast<int>(shown.size()) + (software ? 1 : 0));
    if (software)
        FillSoftwareRow();
    // FillSoftwareRow has already put its entry in the map, so the items start at row 2 with it
    // and at row 1 without it.
    int row = static_cast<int>(m_rowMap.size()) + 1;
    m_bAnyChecked = false;
    for (const SItemRow& item : shown) {
        FillRow(item, row);
        // Read back from the grid because FillRow may just have removed the item's mark.
        m_bAnyChecked = m_bAnyChecked || m_pGrid->IsChecked(row);
        ++row;
        m_rowMap.push_back(item.id);
        if (item.updateAvailable == 1)
            m_bAnyUpdateShown = true;
    }
    // Row 2 of an old map {7, 9} stands for item 9; if the new map is {9}, the highlight moves to
    // row 1. An item no longer shown gives row 0, which is no item row.
    const bool onAnItem = sameSubscription && highlighted >= 1 && highlighted <= static_cast<int>(rowsBefore.size());
    m_pGrid->SelectItemRow(onAnItem ? RowOf(rowsBefore[static_cast<std::size_t>(highlighted - 1)]) : 0);
    // Each state and size whole; the item names then take what is left.
    m_pGrid->FitColumns();
    // FitColumns has changed the column widths, so the name column's share is worked out anew.
    RecalcLayout();
    m_pGrid->viewport()->update();
}

void CSubscriptionItemsView::FillSoftwareRow()
{
    const bool ended = g_pSoftwareCheck->IsCheckFinished();
    m_pGrid->SetText(1, 1, "Software Download");
    m_pGrid->SetText(1, 2, "");
    // Before its first bytes the download counts -1 received.
    const std::int64_t received = std::max<std::int64_t>(0, g_pSoftwareCheck->GetDownloadedBytes());
    m_pGrid->SetText(1, 3, FormatSize(static_cast<double>(received)));
    // A download that ended without the checked installer (refused, cut
    // short, not the offered file) is no complete one.
    if (!ended) {
        m_pGrid->SetText(1, 4, "Downloading");
        m_pGrid->SetRowColour(1, kSoftwareBusyColour);
    } else if (g_pSoftwareCheck->HasInstallerArrived()) {
        m_pGrid->SetText(1, 4, "Complete");
        m_pGrid->SetRowColour(1, kWhite);
    } else {
        m_pGrid->SetText(1, 4, GetItemStatusName(ItemStatus::kDownloadError, 0));
        m_pGrid->SetRowColour(1, GetItemStatusColor(ItemStatus::kDownloadError, 0));
    }
    m_pGrid->SetChecked(1, false);
    // Keeps the map in line with the grid: row 1 is entry 0. The id -1 tells OnGridClick that no
    // item belongs to this row.
    m_rowMap.push_back(kSoftwareRow);
}

void CSubscriptionItemsView::FillRow(const SItemRow& item, int row)
{
    // An item that is ready needs no mark any more, but the mark stays until the whole download
    // run has ended.
    if (item.status == ItemStatus::kUpdateReady && !g_pSubscriptions->IsDownloading())
        m_checkedIds.erase(item.id);
    m_pGrid->SetChecked(row, m_checkedIds.count(item.id) > 0);
    m_pGrid->SetText(row, 1, item.name);
    m_pGrid->SetText(row, 2, item.endDate.empty() ? "n/a" : FormatCatalogueDate(item.endDate));
    std::string size;
    // A running download shows its progress. Otherwise the extracted size comes before the file
    // size: extracted 0 and file 5000 shows 5000 formatted, and both 0 shows "Unknown".
    if (item.status == ItemStatus::kDownloading)
        size = FormatProgressSize(static_cast<double>(item.downloadedBytes), static_cast<double>(item.fileSize));
    else if (item.extractedSize >= 1)
        size = FormatSize(static_cast<double>(item.extractedSize));
    else if (item.fileSize < 1)
        size = "Unknown";
    else
        size = FormatSize(static_cast<double>(item.fileSize));
    m_pGrid->SetText(row, 3, size);
    m_pGrid->SetText(row, 4, item.statusName);
    m_pGrid->SetRowColour(row, GetItemStatusColor(item.status, item.updateAvailable));
}

void CSubscriptionItemsView::UpdateButtons()
{
    CSubscriptionMngr* manager = g_pSubscriptions;
    const bool update = manager && manager->HasUpdateAvailable();
    const bool busy = manager && manager->IsDownloading();
    // Only marks on visible rows count here, so a mark hidden by a filter does not enable the
    // button.
    GetButton(kCheckedId)->setEnabled(update && !busy && m_bAnyUpdateShown && m_bAnyChecked);
    GetButton(kAllId)->setEnabled(update && !busy && m_bAnyUpdateShown);
    GetButton(kStopId)->setEnabled(busy);
    // Needs no offered update, only a manager that is not downloading.
    GetButton(kFromDiskId)->setEnabled(manager && !busy);
}

// Gives the row counted from 1, so 0 is free to mean "not shown" and can be tested as false.
int CSubscriptionItemsView::RowOf(int itemId) const
{
    for (std::size_t i = 0; i < m_rowMap.size(); ++i)
        if (m_rowMap[i] == itemId)
            return static_cast<int>(i) + 1;
    return 0;
}

void CSubscriptionItemsView::OnCheckAll(bool checked)
{
    // Check All marks the offered items the pilot sees; Uncheck All leaves
    // no mark at all, also none hidden by a filter to come back later.
    if (!checked) {
        m_checkedIds.clear();
    } else if (CSubscriptionMngr* manager = g_pSubscriptions) {
        CAllowedItemsList& items = manager->GetItems();
        CSingleLock* lock = items.Lock();
        for (int i = 0; i < items.GetSize(); ++i) {
            const CSubscriptionItem* item = items.GetItem(i);
            // Marks are added to those already set, so earlier ones on hidden items remain.
            if (item->m_nUpdateAvailable.load() == 1 && RowOf(item->m_nID))
                m_checkedIds.insert(item->m_nID);
        }
        items.Unlock(lock);
    }
    Refresh();
}

void CSubscriptionItemsView::OnGridClick(int row)
{
    CSubscriptionMngr* manager = g_pSubscriptions;
    // Marks cannot be changed during a download. The range test also protects the m_rowMap access
    // below, which has one entry per item row.
    if (!manager || manager->IsDownloading() || row < 1 || row > m_pGrid->GetItemRowCount())
        return;
    const int id = m_rowMap[static_cast<std::size_t>(row - 1)];
    const CSubscriptionItem* item = id == kSoftwareRow ? nullptr : manager->GetItems().FindById(id);
    // A toggle: erase returns 1 if the mark was there and is now gone, and 0 if it was not, in
    // which case it is inserted. An item that is not offered gets neither step.
    if (item && item->m_nUpdateAvailable.load() == 1 && !m_checkedIds.erase(id))
        m_checkedIds.insert(id);
    Refresh();
}

void CSubscriptionItemsView::OnDownloadChecked()
{
    UpdateButtons();
    if (!g_pSubscriptions)
        return;
    // The checked items the pilot can see: a mark hidden by a filter waits.
    std::vector<int> ids;
    for (const int id : m_rowMap)
        if (m_checkedIds.count(id))
            ids.push_back(id);
    // The ids go in the order of the rows, and the list may be empty.
    g_pSubscriptions->QueueDownloads(&ids);
}

void CSubscriptionItemsView::OnDownloadAll()
{
    UpdateButtons();
    if (g_pSubscriptions)
        g_pSubscriptions->QueueDownloads(nullptr);
}

void CSubscriptionItemsView::OnStop()
{
    UpdateButtons();
    if (g_pSubscriptions)
        g_pSubscriptions->StopDownloads();
}

void CSubscriptionItemsView::OnUpdateFromDisk()
{
    UpdateButtons();
    // The grid is refilled only if the search returns true.
    if (UpdateDiskSearch::UpdateFromDisk(g_pSubscriptions, this))
        Refresh();
}

void CSubscriptionItemsView::RecalcLayout()
{
    const QRect r = rect();
    // QRect's right() and bottom() name the last pixel inside, so 1 is added to get the true
    // edges.
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    // Leaves 25 pixels above for the heading and 40 below for the buttons. In a very small view
    // the corners would swap over, which normalized() puts right.
    m_pGrid->setGeometry(QRect(QPoint(left + 5, top + 25), QPoint(right - 5, bottom - 40)).normalized());
    int others = 0;
    for (int c = 0; c < m_pGrid->columnCount(); ++c)
        others += c == 1 ? 0 : m_pGrid->columnWidth(c);
    // A grid 790 wide with 400 taken by the other columns leaves 790 - 400 - 24 = 366 for the
    // names. At 100 or less the column keeps the width it has.
    const int widened = m_pGrid->width() - others - 24;
    if (widened > 100)
        m_pGrid->setColumnWidth(1, widened);
    const int band = bottom - 35;
    const auto place = [&](int id, int x0, int x1) { GetButton(id)->setGeometry(x0, band, x1 - x0, 25); };
    place(kCheckAllId, left + 5, left + 105);
    place(kUncheckAllId, left + 115, left + 215);
    // Beside Uncheck All; where the row is too short, above the list's top
    // right corner, beside its heading.
    const int diskWidth = std::max(120, GetButton(kFromDiskId)->sizeHint().width());
    // The right side is where "Checked" starts, less a gap of 6. With a button 120 wide and left
    // at 0, 345 must fit within right - 331, so the view has to be at least 676 wide.
    if (left + 225 + diskWidth <= right - 325 - 6)
        place(kFromDiskId, left + 225, left + 225 + diskWidth);
    else
        GetButton(kFromDiskId)->setGeometry(right - 5 - diskWidth, top, diskWidth, 23);
    place(kCheckedId, right - 325, right - 225);
    place(kAllId, right - 215, right - 115);
    place(kStopId, right - 105, right - 5);
}

void CSubscriptionItemsView::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CSubscriptionItemsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BeginUpdaterPaint(painter, this);
    const QFontMetrics metrics(painter.font());
    painter.drawText(5, 5 + metrics.ascent(), "Subscription Items");
    // Ends clear of the "Checked" button that follows it.
    const int downloadLeft = std::min(width() - 395, width() - 325 - 6 - metrics.horizontalAdvance("Download"));
    // Where the view is too narrow, the buttons speak for themselves.
    if (downloadLeft > GetButton(kFromDiskId)->geometry().right() + 6)
        painter.drawText(downloadLeft, height() - 30 + metrics.ascent(), "Download");
}
