/*
 * Shows a two-column table of weather products with the UTC time of the data held for each. A
 * fixed table of rows drives both the constructor, which inserts one list item per entry, and
 * Refresh, which writes times by the same index. Refresh runs on a timer and on product
 * notifications, and reads the shared store under its lock.
 */
#include "InflightXMStatus.h"

#include "DetermineActiveWindow.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "XMCurrent.h"
#include "XMDataBlock.h"
#include "XMProductKinds.h"
#include "XMProductType9.h"

#include <QTimer>

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The list's own rows beside the product types.
constexpr int kPresentTime = 1000;
// Like kPresentTime, not a product type: RowTime answers both before it looks for a product.
constexpr int kNewestProduct = 1001;
constexpr int kWinds = 9;
// The notifications of product updates.
constexpr int kFirstProductCode = 1510;
constexpr int kLastProductCode = 1544;

struct SStatusRow {
    int type;
    // Winds rows pass it on as the altitude. "Surface" uses 1, because 0 would make it a top-level
    // row.
    int parameter;   // above 0: a child row of the last top-level row
    std::string name;
};

std::vector<SStatusRow> StatusRows()
{
    // The order matters: a child belongs to the nearest top-level row before it, so the winds
    // altitudes must directly follow the winds heading.
    std::vector<SStatusRow> rows{{kPresentTime, 0, "Current Time"},
                                 {kNewestProduct, 0, "Latest Weather Time"},
                                 {1, 0, "U.S. High Resolution NEXRAD Radar"},
                                 {4, 0, "U.S. Radar Coverage"},
                                 {36, 0, "U.S. City Forecasts"},
                                 {35, 0, "U.S. TFRs"},
                                 {5, 0, "U.S. METARs"},
                                 {42, 0, "U.S. TAFs"},
                                 {31, 0, "U.S. County Warnings"},
                                 {kWinds, 0, "U.S. Winds Aloft (at altitude)"},
                                 {kWinds, 1, "Surface"}};
    // Adds 14 rows, from "3000 Ft." to "42000 Ft.", as children after "Surface".
    for (int altitude = 3000; altitude <= 42000; altitude += 3000)
        rows.push_back({kWinds, altitude, std::to_string(altitude) + " Ft."});
    rows.insert(rows.end(),
                {{6, 0, "U.S. Lightning"},
                 {27, 0, "U.S. AIRMETs"},
                 {28, 0, "U.S. SIGMETs"},
                 {7, 0, "U.S. Echo Tops"},
                 {2, 0,
                  "U.S. & Puerto Rico Severe Weather Storm Tracks / Storm Cell Identification and Tracking (SCITs)"},
                 {37, 0, "U.S., Canada, & Puerto Rico Surface Analysis Weather Maps"},
                 {50, 0, "U.S. & Canada Satellite Mosaic / Cloud Tops"},
                 {71, 0, "U.S. & Canada AIREPs"},
                 {70, 0, "U.S. & Canada PIREPs"}});
    return rows;
}

const std::vector<SStatusRow>& Rows()
{
    // Built once and kept, so the constructor and Refresh see the same rows in the same order.
    static const std::vector<SStatusRow> rows = StatusRows();
    return rows;
}

// "HH:MM" in UTC; empty for no time.
std::string UtcTime(std::time_t time)
{
    // Time 0 is what a missing product yields, so its cell stays blank instead of showing 00:00.
    if (time <= 0)
        return {};
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    // "HH:MM" takes five characters and a terminator, so eight are enough.
    std::array<char, 8> text{};
    std::strftime(text.data(), text.size(), "%H:%M", &utc);
    return text.data();
}

std::time_t ProductTime(const CXMDataBlock* product)
{
    return product ? product->m_time : 0;
}

std::time_t RowTime(const CXMCurrent& store, const SStatusRow& row)
{
    switch (row.type) {
    case kPresentTime:
        return CXMDataBlock::Now();
    case kNewestProduct:
        return store.GetNewestProductTime();
    default:
        break;
    }
    if (row.type == kWinds && row.parameter > 0)
        return ProductTime(store.GetWindsAtAltitude(row.parameter));
    // The winds heading has parameter 0 and gets no kind, so its time is blank; only its children
    // show times. A type without a known kind is blank too.
    const SXMProductKind* kind = row.type == kWinds ? nullptr : FindXMKindByType(row.type);
    return kind ? ProductTime(store.GetProduct(kind->code)) : 0;
}

}  // namespace

CInflightXMStatus::CInflightXMStatus(QWidget* parent)
    : QWidget(parent), m_pList(new CInflightListCtrl(this, kListId)), m_pTimer(new QTimer(this))
{
    setObjectName("XMStatusWnd");
    m_pList->SetColorScheme(1);
    m_pList->SetColumnCount(2);
    m_pList->SetColumnWidth(0, kTimeColumnWidth);
    m_pList->SetColumnWidth(1, -1);
    m_pList->SetStretchColumn(1);
    CInflightListItem* header = nullptr;
    for (const SStatusRow& row : Rows()) {
        CInflightListItem* item = nullptr;
        // The heading is marked as a parent when its first child arrives; the later children set
        // the same flag again.
        if (row.parameter > 0 && header) {
            header->m_hasChildren = 1;
            item = m_pList->InsertItem("", header, 0, false, 0);
        } else {
            // Each top-level row becomes the parent for the child rows that may follow it.
            item = header = m_pList->InsertItem("", nullptr, 0, false, 0);
        }
        item->SetText(1, row.name);
    }
    m_pList->RecalcLayout();
    connect(m_pTimer, &QTimer::timeout, this, [this] { Refresh(); });
    // The timer keeps "Current Time" moving when no product arrives. The direct call below fills
    // the times at once instead of after the first interval.
    m_pTimer->start(kRefreshMs);
    Refresh();
}

void CInflightXMStatus::OnAppNotify(int code, void* data)
{
    if (code == inflight::kActiveWindowProbe) {
        auto* probe = static_cast<CDetermineActiveWindow*>(data);
        probe->Answer(static_cast<QWidget*>(this));
        probe->Answer(static_cast<QWidget*>(m_pList));
    } else if (code >= kFirstProductCode && code <= kLastProductCode) {
        Refresh();
    }
}

void CInflightXMStatus::Refresh()
{
    CXMCurrent* store = theXMCurrent.load();
    // Without a store the whole refresh is skipped, "Current Time" included, and the cells keep
    // their text.
    if (!store)
        return;
    {
        // Held for the whole loop because RowTime reads product blocks through pointers from the
        // store. The inner braces release it before the repaint is requested.
        const CSingleLock lock = store->ScopedLock();
        for (std::size_t row = 0; row < Rows().size(); ++row)
            m_pList->SetItemText(static_cast<int>(row), 0, UtcTime(RowTime(*store, Rows()[row])));
    }
    m_pList->update();
}

void CInflightXMStatus::resizeEvent(QResizeEvent*)
{
    m_pList->setGeometry(rect());
}
