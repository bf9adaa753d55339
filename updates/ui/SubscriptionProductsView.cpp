/*
 * Lists purchased and offered subscriptions in two grids and passes what the pilot picks on to the
 * manager's filters. Both fills rebuild vectors in row order, so a click on 1-based row r is
 * looked up at index r - 1. A changed region or chart type sets the view's own code, refills both
 * grids through PassesCodes, sets the manager's filter, then lets ClearSelection drop the old
 * selection and call the filters-changed handler. The data comes from the global manager, which
 * may be null; the fills then leave the grids as they are.
 */
#include "SubscriptionProductsView.h"

#include "AppMessages.h"
#include "DataFileAccess.h"
#include "IApplication.h"
#include "RgbColours.h"
#include "RootTime.h"
#include "ServerBase.h"
#include "SubRecord.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "SubscriptionProduct.h"
#include "UpdaterFormat.h"
#include "UpdaterGrid.h"
#include "UpdaterViewText.h"
#include "UpdatesGlobals.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>

namespace {

constexpr unsigned kExpiredColour = 0xF05050;
constexpr const char* kRegionLabel = "Chart Region:";
constexpr const char* kChartTypeLabel = "Chart Type:";
constexpr const char* kShowLabel = "Show Subscriptions:";

struct SChoice {
    const char* entry;
    const char* code;
};
constexpr SChoice kRegions[] = {
    {"- All Regions -", ""}, {"US-CONUS", "US"}, {"US-Alaska", "AK"}, {"US-Pacific Islands", "PC"}};
constexpr SChoice kChartTypes[] = {{"- All Charts -", ""},
                                   {"Low EnrouteCharts", "LowEnroutes"},
                                   {"High Enroute Charts", "HighEnroutes"},
                                   {"Terminal Procedures", "TPPs"},
                                   {"Terminal Area Charts", "TACs"},
                                   {"Sectional Charts", "Sectionals"},
                                   {"World Aeronautical Charts", "WACs"}};

// The entries are sorted by text after they are added, so an index in the list need not match the
// index in the table. The table's first entry is therefore selected by its text, and CodeOf looks
// codes up by text too.
template <std::size_t N>
QComboBox* MakeList(const SChoice (&choices)[N], int id, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::number(id));
    for (const SChoice& choice : choices)
        list->addItem(choice.entry);
    list->model()->sort(0);
    list->setCurrentText(choices[0].entry);
    return list;
}

// Compares the whole text exactly: "US-Alaska" gives "AK". A text that is not in the table gives
// an empty string.
template <std::size_t N>
std::string CodeOf(const SChoice (&choices)[N], const QString& entry)
{
    for (const SChoice& choice : choices)
        if (entry == choice.entry)
            return choice.code;
    return {};
}

// A non-null result also proves that g_pSubscriptions is set, which is why the fills and the click
// handlers use the manager without a second check.
const CDataFileAccess* DataAccess()
{
    return g_pSubscriptions ? g_pSubscriptions->GetDataAccess() : nullptr;
}

// An expiring subscription: its catalogue flag word is 1, or the catalogue
// does not know it.
bool Expires(const CDataFileAccess& access, int subscriptionId)
{
    const CSubRecord* record = access.GetCatalogue().FindSubscription(subscriptionId);
    return !record || record->m_nFlags == 1;
}

} // namespace

// Initial choices are made before the signals are connected, so building the lists runs no
// handler. The first fills need m_clock, both codes and the checked radio button in place, and
// they do not touch the manager's filters.
CSubscriptionProductsView::CSubscriptionProductsView(int displayMode, QWidget* parent)
    : QWidget(parent),
      m_nDisplayMode(displayMode),
      m_pPurchased(new CUpdaterGrid(kPurchasedGridId, {{"Subscription", 100, false}, {"Expires", 100, true}}, this)),
      m_pAvailable(new CUpdaterGrid(kAvailableGridId, {{"Subscription", 100, false}}, this)),
      m_pAccountInfo(new QPushButton("Account Info.", this)),
      m_pViewInfo(new QPushButton("View Info.", this)),
      m_pAll(new QRadioButton("All", this)),
      m_pUpgradesOnly(new QRadioButton("Upgrades Only", this)),
      m_pRegion(MakeList(kRegions, kRegionListId, this)),
      m_pChartType(MakeList(kChartTypes, kChartTypeListId, this)),
      m_clock(SystemClockNow)
{
    m_pAccountInfo->setObjectName(QString::number(kAccountInfoId));
    m_pViewInfo->setObjectName(QString::number(kViewInfoId));
    m_pAll->setObjectName(QString::number(kAllId));
    m_pUpgradesOnly->setObjectName(QString::number(kUpgradesOnlyId));
    for (QWidget* control : std::initializer_list<QWidget*>{m_pAccountInfo, m_pViewInfo, m_pAll, m_pUpgradesOnly})
        control->setFont(UpdaterViewFont());
    // FillAvailableGrid reads this button, so it has to be checked before the first fill.
    m_pUpgradesOnly->setChecked(true);
    m_pRegion->setVisible(m_nDisplayMode == 1);
    m_pChartType->setVisible(m_nDisplayMode == 1);
    m_pPurchased->SetClickHandler([this](int row) { OnPurchasedClick(row); });
    m_pAvailable->SetClickHandler([this](int row) { OnAvailableClick(row); });
    connect(m_pAccountInfo, &QPushButton::clicked, this, [this] { OnAccountInfo(); });
    connect(m_pViewInfo, &QPushButton::clicked, this, [this] { OnViewInfo(); });
    connect(m_pAll, &QRadioButton::clicked, this, [this] { OnShowAll(false); });
    connect(m_pUpgradesOnly, &QRadioButton::clicked, this, [this] { OnShowAll(true); });
    // Unlike clicked, currentIndexChanged also fires when code changes the entry, so setting the
    // list from a program refilters as a pilot's choice does.
    connect(m_pRegion, &QComboBox::currentIndexChanged, this, [this] { OnRegionChanged(); });
    connect(m_pChartType, &QComboBox::currentIndexChanged, this, [this] { OnChartTypeChanged(); });
    FillPurchasedGrid();
    FillAvailableGrid();
    UpdateButtons();
    RecalcLayout();
    // Polls the manager, so the buttons follow a download that starts or ends elsewhere within
    // about two seconds.
    startTimer(kButtonTimerMs);
}

// Knows the two push buttons alone; the ids of the radio buttons give null.
QPushButton* CSubscriptionProductsView::GetButton(int id) const
{
    return id == kAccountInfoId ? m_pAccountInfo : id == kViewInfoId ? m_pViewInfo : nullptr;
}

std::string CSubscriptionProductsView::TrimmedName(const std::string& name)
{
    const std::size_t begin = name.find_first_not_of("* ");
    // A name of nothing but asterisks and blanks has to leave here, since substr throws when it
    // starts at npos. Otherwise "*AB* " has begin 1 and last 2, so two characters, "AB", are kept;
    // asterisks inside a name stay.
    if (begin == std::string::npos)
        return {};
    return name.substr(begin, name.find_last_not_of("* ") - begin + 1);
}

unsigned CSubscriptionProductsView::GetPurchasedColor(const CSubscriptionProduct& product) const
{
    const CDataFileAccess* access = DataAccess();
    if (!access || !Expires(*access, product.m_nID) || product.m_strExpirationDate.empty())
        return kWhite;
    const CRootTime expiry(product.m_strExpirationDate);
    CRootTime now;
    now.SetFromTime(m_clock());
    // A date equal to a default CRootTime counts as no date and stays white. The comparison is
    // strict, so a subscription that expires exactly now is not yet red.
    return !(expiry == CRootTime()) && expiry < now ? kExpiredColour : kWhite;
}

// Tests against the view's own codes, not those in the manager, so m_strRegion and m_strChartType
// must be set before a fill. An id the catalogue does not know fails here, although Expires counts
// it as expiring; such a purchase gets no row.
bool CSubscriptionProductsView::PassesCodes(int subscriptionId) const
{
    const CDataFileAccess* access = DataAccess();
    const CSubRecord* record = access ? access->GetCatalogue().FindSubscription(subscriptionId) : nullptr;
    return record && CUpdaterFilters::SubscriptionPasses(*record, access->GetCatalogue(), m_strRegion, m_strChartType);
}

// Works in two passes, because the row count must be known before cells can be set. Selection and
// m_nSelectedOrder are not reset here; handlers that refill call ClearSelection afterwards.
void CSubscriptionProductsView::FillPurchasedGrid()
{
    const CDataFileAccess* access = DataAccess();
    if (access) {
        m_purchased.clear();
        const CSubscriptionProductList& products = g_pSubscriptions->GetProducts();
        for (int i = 0; i < products.GetSize(); ++i)
            if (PassesCodes(products.GetProduct(i)->m_nID))
                m_purchased.push_back(i);
        m_pPurchased->SetItemRowCount(static_cast<int>(m_purchased.size()));
        int row = 1;
        // Until now m_purchased holds indices into the product list. Each is replaced by its
        // subscription id through the reference, and the ids are what OnPurchasedClick reads
        // later.
        for (int& entry : m_purchased) {
            const CSubscriptionProduct& product = *products.GetProduct(entry);
            entry = product.m_nID;
            m_pPurchased->SetText(row, 0, TrimmedName(access->GetSubscriptionName(product.m_nID)));
            // Three outcomes: "n/a" for a subscription that does not expire, "Never" for an
            // expiring one without a date, and otherwise the formatted date.
            std::string expires = "n/a";
            if (Expires(*access, product.m_nID))
                expires = product.m_strExpirationDate.empty() ? "Never" : FormatCatalogueDate(product.m_strExpirationDate);
            m_pPurchased->SetText(row, 1, expires);
            m_pPurchased->SetRowColour(row, GetPurchasedColor(product));
            ++row;
        }
    }
    UpdateButtons();
}

// Ids and product numbers are pushed together, so both vectors keep the same length and order and
// one row index serves both.
void CSubscriptionProductsView::FillAvailableGrid()
{
    const CDataFileAccess* access = DataAccess();
    if (access) {
        m_availableIds.clear();
        m_availableOrders.clear();
        const CSubscribeList& catalogue = access->GetCatalogue();
        const CAllowedItemsList& items = g_pSubscriptions->GetItems();
        for (int i = 0; i < catalogue.GetSize(); ++i) {
            const auto* record = static_cast<const CSubRecord*>(catalogue.GetAt(i));
            // The product number must be positive because it becomes the selected order, where -1
            // stands for no selection.
            if (access->GetSubscriptionType(record->m_nSubscriptionId) != kOfferedType || record->m_nProductNumber <= 0 ||
                record->m_nExclusion != 0 || !PassesCodes(record->m_nSubscriptionId))
                continue;
            // With "Upgrades Only" checked, holding one file of the manager's item list is enough
            // to drop a record: with items 7 and 9, a record that has 9 is left out. With "All"
            // checked the loop never runs and the record stays.
            bool upgrade = true;
            for (int k = 0; k < items.GetSize() && m_pUpgradesOnly->isChecked(); ++k)
                upgrade = upgrade && !record->HasFile(items.GetItem(k)->m_nID);
            if (!upgrade)
                continue;
            m_availableIds.push_back(record->m_nSubscriptionId);
            m_availableOrders.push_back(record->m_nProductNumber);
        }
        m_pAvailable->SetItemRowCount(static_cast<int>(m_availableIds.size()));
        for (std::size_t i = 0; i < m_availableIds.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            m_pAvailable->SetText(row, 0, access->GetSubscriptionName(m_availableIds[i]));
            m_pAvailable->SetRowColour(row, kWhite);
        }
    }
    UpdateButtons();
}

// View Info. needs an order from the available grid as well as an idle manager; a purchased row
// leaves the order at -1 and the button off.
void CSubscriptionProductsView::UpdateButtons()
{
    const bool busy = g_pSubscriptions && g_pSubscriptions->IsDownloading();
    m_pAccountInfo->setEnabled(!busy);
    m_pViewInfo->setEnabled(!busy && m_nSelectedOrder >= 0);
}

// The filter and the order are reset before the handler is called, so a listener that reads them
// back finds the new state.
void CSubscriptionProductsView::ClearSelection()
{
    if (g_pSubscriptions)
        g_pSubscriptions->GetFilters().SetSelectedSubscription(CUpdaterFilters::kNoSubscription);
    m_nSelectedOrder = -1;
    m_pPurchased->ClearSelectionOfRows();
    m_pAvailable->ClearSelectionOfRows();
    UpdateButtons();
    TellFiltersChanged();
}

void CSubscriptionProductsView::TellFiltersChanged() const
{
    if (m_filtersChanged)
        m_filtersChanged();
}

// The code is stored first because both fills read it through PassesCodes. The manager's filter is
// set before ClearSelection, whose notification makes listeners read it; the selection is dropped
// because the refilled rows may stand for other subscriptions.
void CSubscriptionProductsView::OnRegionChanged()
{
    m_strRegion = CodeOf(kRegions, m_pRegion->currentText());
    FillPurchasedGrid();
    FillAvailableGrid();
    if (g_pSubscriptions)
        g_pSubscriptions->GetFilters().SetRegionFilter(m_strRegion);
    ClearSelection();
}

// Keeps the same order of steps as OnRegionChanged, for the same reasons.
void CSubscriptionProductsView::OnChartTypeChanged()
{
    m_strChartType = CodeOf(kChartTypes, m_pChartType->currentText());
    FillPurchasedGrid();
    FillAvailableGrid();
    if (g_pSubscriptions)
        g_pSubscriptions->GetFilters().SetChartTypeFilter(m_strChartType);
    ClearSelection();
}

// Acts in display mode 1 alone, while OnAvailableClick works in every mode. The two grids share
// one selection, so a click in one clears the rows of the other.
void CSubscriptionProductsView::OnPurchasedClick(int row)
{
    if (m_nDisplayMode != 1 || !DataAccess() || row < 1 || row > static_cast<int>(m_purchased.size()))
        return;
    g_pSubscriptions->GetFilters().SetSelectedSubscription(m_purchased[static_cast<std::size_t>(row - 1)]);
    m_nSelectedOrder = -1;
    m_pAvailable->ClearSelectionOfRows();
    UpdateButtons();
    TellFiltersChanged();
}

void CSubscriptionProductsView::OnAvailableClick(int row)
{
    if (!DataAccess() || row < 1 || row > static_cast<int>(m_availableIds.size()))
        return;
    const auto index = static_cast<std::size_t>(row - 1);
    g_pSubscriptions->GetFilters().SetSelectedSubscription(m_availableIds[index]);
    // Row 3, for example, takes index 2 from both vectors: the id goes to the filter and the
    // product number to the page that OnViewInfo opens.
    m_nSelectedOrder = m_availableOrders[index];
    m_pPurchased->ClearSelectionOfRows();
    UpdateButtons();
    TellFiltersChanged();
}

void CSubscriptionProductsView::OnShowAll(bool upgradesOnly)
{
    // The buttons are set here as well so that a call from code works like a click; setChecked
    // emits no clicked signal, so this does not re-enter. Qt refuses to uncheck the checked button
    // of an exclusive pair, so for false it is the next line, checking m_pAll, that switches this
    // one off.
    m_pUpgradesOnly->setChecked(upgradesOnly);
    m_pAll->setChecked(!upgradesOnly);
    FillAvailableGrid();
    ClearSelection();
}

// The work is left to whoever handles the posted message. Both buttons stay off until the next
// UpdateButtons, at the latest on the timer's next tick, which guards against a quick second
// click.
void CSubscriptionProductsView::OnAccountInfo()
{
    m_pAccountInfo->setEnabled(false);
    m_pViewInfo->setEnabled(false);
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_ACCOUNT_INFO, 0, 0);
}

void CSubscriptionProductsView::OnViewInfo()
{
    char query[48];
    // The longest result is 16 characters of text, 11 for the smallest int and the terminator, 28
    // in all, so the buffer cannot cut it short.
    std::snprintf(query, sizeof query, "ordersub.php?id=%d", m_nSelectedOrder);
    if (m_openPage)
        m_openPage("Buy Now", theServerBase + query);
    UpdateButtons();
    if (g_pSubscriptions)
        g_pSubscriptions->RebuildItemList();
}

void CSubscriptionProductsView::timerEvent(QTimerEvent*)
{
    UpdateButtons();
}

void CSubscriptionProductsView::RecalcLayout()
{
    if (m_nDisplayMode != 1)
        return;
    const int x0 = 5, x1 = width() - 5, y0 = 5, y1 = height() - 5;
    const int cx = width() / 2, cy = height() / 2;
    // Both corners belong to the rectangle, so x1 - 100 to x1 is 101 pixels wide. In a small
    // window the corners can cross; normalized() swaps them instead of leaving a negative size.
    const auto place = [](QWidget* control, int left, int top, int right, int bottom) {
        control->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)).normalized());
    };
    // The lists and choices start where the painted labels before them end,
    // and the choices are as wide as their texts.
    const QFontMetrics metrics(UpdaterViewFont());
    const auto labelEnd = [&](int left, const char* label) { return left + metrics.horizontalAdvance(label) + 4; };
    place(m_pRegion, std::max(x0 + 85, labelEnd(x0, kRegionLabel)), y0, cx, y0 + 25);
    m_pRegion->view()->setMinimumWidth(150);
    place(m_pChartType, std::max(cx + 75, labelEnd(cx + 5, kChartTypeLabel)), y0, x1, y0 + 25);
    m_pChartType->view()->setMinimumWidth(175);
    place(m_pPurchased, x0, y0 + 50, x1, cy - 35);
    // The first column takes what the date column leaves: a grid 400 wide with a date column of
    // 100 gives w = 292 and a column of 276. At 100 or less the width is left alone.
    const int w = m_pPurchased->width() - m_pPurchased->columnWidth(1) - 8;
    if (w > 100)
        m_pPurchased->setColumnWidth(0, w - 16);
    place(m_pAccountInfo, x1 - 320, cy - 30, x1 - 220, cy - 5);
    place(m_pAvailable, x0, cy + 25, x1, y1 - 30);
    m_pAvailable->setColumnWidth(0, std::max(5, m_pAvailable->width() - 24));
    place(m_pViewInfo, x1 - 100, y1 - 25, x1, y1);
    const SBottomRow row = BottomRow(x1);
    place(m_pUpgradesOnly, row.upgradesLeft, y1 - 25, x1 - 110, y1);
    place(m_pAll, row.allLeft, y1 - 25, row.allRight, y1);
    // paintEvent draws the label from this stored place, so it must be kept before the repaint is
    // requested.
    m_nShowLabelLeft = row.labelLeft;
    update();
}

// Each place is a fixed distance from the right end unless the texts need more, in which case
// min() pushes it further left, and the rest with it. With right = 0, hints of 130 and 50 and a
// label of 130: upgradesLeft is -240, allRight -250, allLeft -300 and labelLeft -434.
CSubscriptionProductsView::SBottomRow CSubscriptionProductsView::BottomRow(int right) const
{
    SBottomRow row;
    row.upgradesLeft = std::min(right - 220, right - 110 - m_pUpgradesOnly->sizeHint().width());
    row.allRight = std::min(right - 230, row.upgradesLeft - 10);
    row.allLeft = std::min(right - 270, row.allRight - m_pAll->sizeHint().width());
    row.labelLeft = std::min(right - 395, row.allLeft - 4 - QFontMetrics(UpdaterViewFont()).horizontalAdvance(kShowLabel));
    return row;
}

// Every place in BottomRow is right plus an amount that does not depend on right, so measuring
// from 0 gives the row's length. A labelLeft of -434 makes 444; the fixed distances alone make
// 405.
int CSubscriptionProductsView::GetLeastWidth() const
{
    // The bottom row, from its label to "View Info.", within the margins.
    return 5 + (0 - BottomRow(0).labelLeft) + 5;
}

void CSubscriptionProductsView::resizeEvent(QResizeEvent*)
{
    if (width() > 0 && height() > 0)
        RecalcLayout();
}

// drawText takes the baseline, so the ascent is added to turn a top edge into one. The offsets
// mirror those in RecalcLayout, and a change to one needs the same change in the other.
void CSubscriptionProductsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    BeginUpdaterPaint(painter, this);
    const int ascent = QFontMetrics(painter.font()).ascent();
    const int x0 = 5, y0 = 5, y1 = height() - 5, cx = width() / 2, cy = height() / 2;
    painter.drawText(x0, y0 + 5 + ascent, kRegionLabel);
    painter.drawText(cx + 5, y0 + 5 + ascent, kChartTypeLabel);
    painter.drawText(x0, y0 + 30 + ascent, "Purchased Subscriptions:");
    painter.drawText(x0, cy + 5 + ascent, "Available Subscriptions:");
    painter.drawText(m_nShowLabelLeft, y1 - 20 + ascent, kShowLabel);
}
