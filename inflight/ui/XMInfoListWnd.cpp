/*
 * Turns the weather store's products into a tree: roots at level 0, airports and placed reports at
 * level 1, report kinds at level 2, decoded text at level 3. SetArea and product notifications run
 * Rebuild, which remakes the rows below the roots. The map keyed by airport ident carries the open
 * flags from one build to the next, beside row pointers that are good for the present build only.
 * Taps arrive in OnListNotify, which fills rows on demand and ends in the OnSelectionChanged hook.
 * Airport rows carry addresses of airport entries, so rows are deleted before their entries.
 */
#include "XMInfoListWnd.h"

#include "AIREPReport.h"
#include "AirportReportList.h"
#include "AirportReportXM.h"
#include "CloudLayer.h"
#include "FullTAF.h"
#include "InflightCodes.h"
#include "InflightListCtrl.h"
#include "Metar.h"
#include "MetarList.h"
#include "PIREPReport.h"
#include "TAF.h"
#include "TAFList.h"
#include "Waypoint.h"
#include "XMCityCondition.h"
#include "XMCityForecast.h"
#include "XMCurrent.h"
#include "XMIndividualCity.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMProductType70.h"
#include "XMProductType71.h"

#include <cstdarg>
#include <cstdio>

namespace {

// The product notifications that change what the list shows.
constexpr int kRebuildCodes[] = {1513, 1529, 1531, 1541, 1542};
constexpr int kRedraw = 558;
// Indexed by kind - 1, so the order must follow the kind enum: kTaf is 2 and gives "TAF".
constexpr const char* kKindNames[] = {"METAR", "TAF", "Forecast"};

// The result is cut at 255 characters, so this is for short lines; raw reports and weather codes
// are appended as strings instead.
std::string Format(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

std::string Trimmed(const std::string& text)
{
    // Blank text becomes empty, which callers take as no report. Without this test substr would
    // throw on npos.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Missing(double value)
{
    // The comparison is exact, so the marker has to be stored unchanged; a rounded or calculated
    // value would be printed as a reading.
    return value == CWeatherCommon::kMissing;
}

// The lines a METAR and a TAF period share: temperature, winds.
void AppendTemperatureAndWinds(std::string& text, const CWeatherCommon& weather)
{
    // The dew point depends on the temperature: without a temperature neither line appears.
    if (!Missing(weather.m_dTemperature)) {
        text += Format("Temperature %.1f\r\n", weather.m_dTemperature);
        // "M05/": a report may give the temperature alone.
        if (!Missing(weather.m_dDewPoint))
            text += Format("Dew Point %.1f\r\n", weather.m_dDewPoint);
    }
    if (const std::string winds = weather.GetWindsText(); !winds.empty())
        text += winds + "\r\n";
}

void AppendCloudLayers(std::string& text, const CWeatherCommon& weather)
{
    for (int i = 0; i < weather.GetCloudLayers().GetSize(); ++i)
        text += weather.GetCloudLayerText(i) + "\r\n";
}

// The raw report comes first, then a line for each decoded value that is present. An altimeter of
// 29.92 adds "Altimeter 29.92"; Trimmed takes off the final line break.
std::string MetarText(const CMetar& metar)
{
    std::string text = metar.m_strRawText + "\r\n";
    if (!Missing(metar.m_dAltimeter))
        text += Format("Altimeter %.2f\r\n", metar.m_dAltimeter);
    AppendTemperatureAndWinds(text, metar);
    if (!Missing(metar.m_dVisibility))
        text += Format("Visibility %.2f\r\n", metar.m_dVisibility);
    if (!metar.m_strWeatherCodes.empty())
        text += metar.m_strWeather + " (" + metar.m_strWeatherCodes + ")\r\n";
    AppendCloudLayers(text, metar);
    return Trimmed(text);
}

// The periods follow one another in the forecast's own order; one without decoded values still
// shows its period text.
std::string TafText(const CFullTAF& taf)
{
    std::string text;
    for (int i = 0; i < taf.GetSize(); ++i) {
        const CTAF& period = *taf.GetPeriod(i);
        text += period.GetPeriodText() + "\r\n";
        // Unlike the METAR text, this tests for a positive value, so an altimeter of 0 prints no
        // line.
        if (period.m_dAltimeter > 0)
            text += Format("Altimeter %.2f\r\n", period.m_dAltimeter);
        AppendTemperatureAndWinds(text, period);
        if (!Missing(period.m_dVisibility))
            text += Format("Visibility %.1f\r\n", period.m_dVisibility);
        if (!period.m_strWeatherCodes.empty())
            text += period.m_strWeatherCodes + " (" + period.m_strWeather + ")\r\n";
        AppendCloudLayers(text, period);
    }
    return Trimmed(text);
}

// One line per period: temperatures 72 and 55 with probabilities 10 and 20 give " 72 (10%) / 55
// (20%)" after the condition's name. Periods without a condition are skipped, and when none is
// left the text is empty.
std::string ForecastText(const CXMCityForecast& city)
{
    std::string text;
    for (int i = 0; i < city.GetPeriodCount(); ++i) {
        const CXMIndividualCity& day = *city.GetPeriod(i);
        if (day.m_strCondition.empty())
            continue;
        text += CityConditionName(day.m_strCondition)
                + Format(" %d (%d%%) / %d (%d%%)\r\n", day.m_nTemperature1, day.m_nProbability1,
                         day.m_nTemperature2, day.m_nProbability2);
    }
    return Trimmed(text);
}

// The decoded text of one kind of report of the airport; empty when the
// store has none. Called under the store's lock.
std::string KindText(const CXMCurrent& store, const std::string& ident, int kind)
{
    switch (kind) {
    case CXMInfoListWnd::kMetar: {
        const CXMProductType5* product = store.GetProductType5();
        const CMetarList* metars = product ? product->GetMetarList() : nullptr;
        const CMetar* metar = metars ? metars->Find(ident) : nullptr;
        return metar ? MetarText(*metar) : std::string();
    }
    case CXMInfoListWnd::kTaf: {
        const CXMProductType42* product = store.GetProductType42();
        const CTAFList* tafs = product ? product->GetTafList() : nullptr;
        // A missing product leaves the list null, and the loop ends before its first pass.
        for (int i = 0; tafs && i < tafs->GetSize(); ++i) {
            if (tafs->GetForecast(i)->GetStation() == ident)
                return TafText(*tafs->GetForecast(i));
        }
        return {};
    }
    default: {
        const CXMProductType36* product = store.GetProductType36();
        for (int i = 0; product && i < product->GetCityCount(); ++i) {
            const CXMCityForecast* city = product->GetCity(i);
            // A city need not have an airport; such a city can match no ident.
            if (city->GetAirport() && city->GetAirport()->GetIdent() == ident)
                return ForecastText(*city);
        }
        return {};
    }
    }
}

template <class Report>
void AddPlacedReports(const CCoreList& reports, const CChartRect& area, CInflightListCtrl& list,
                      CInflightListItem* root, std::vector<CXMInfoListWnd::SPlacedReport>& placed)
{
    for (int i = 0; i < reports.GetSize(); ++i) {
        // Entries of another report type give null here and are skipped, as are reports outside
        // the area.
        const auto* report = dynamic_cast<const Report*>(reports.GetAt(i));
        if (!report || !area.ContainsPoint(report->GetPosition()))
            continue;
        // The row's data is the index its report is about to get in placed: 0 for the first, 1 for
        // the second. GetRowPosition reads it back, so row and entry must be added together.
        CInflightListItem* row =
            list.InsertItem(report->GetText(), root, static_cast<std::intptr_t>(placed.size()), false, 0);
        placed.push_back({report->GetPosition(), row});
    }
}

// Reads the flags of the entry, so no store lock is needed to decide which kind rows an airport
// gets.
bool HasKind(const CAirportReportXM& entry, int kind)
{
    switch (kind) {
    case CXMInfoListWnd::kMetar:
        return entry.m_bHasMetar;
    case CXMInfoListWnd::kTaf:
        return entry.m_bHasTaf;
    default:
        return entry.m_bHasCityForecast;
    }
}

} // namespace

CXMInfoListWnd::CXMInfoListWnd(QWidget* parent)
    : QWidget(parent), m_pAirportReports(std::make_unique<CAirportReportList>()),
      m_pList(new CInflightListCtrl(this, kListId))
{
    setObjectName("XMInfoList");
    m_pList->SetColorScheme(1);
    // The three roots are made once and stay for the life of the list; rebuilds delete only their
    // children, so these pointers remain good.
    m_pAirportsRoot = m_pList->InsertItem("Airport Reports", nullptr, kAirportsRoot, false, 1);
    m_pPirepsRoot = m_pList->InsertItem("PIREPS", nullptr, kPirepsRoot, false, 1);
    m_pAirepsRoot = m_pList->InsertItem("AIREPS", nullptr, kAirepsRoot, false, 1);
    m_pList->RecalcLayout();
    // Set last, so no notification can reach OnListNotify while the root pointers are still unset.
    m_pList->SetNotifyHandler([this](const SInflightListNotify& notify) { OnListNotify(notify); });
}

// Left to Qt, the child list would be deleted by the QWidget destructor, after the members and
// with them the airport entries are gone.
CXMInfoListWnd::~CXMInfoListWnd()
{
    // The rows carry the airport entries: the list goes first.
    delete m_pList;
}

CInflightListItem* CXMInfoListWnd::GetRoot(int rootData) const
{
    // Any value other than the first two gives the AIREPS root.
    switch (rootData) {
    case kAirportsRoot:
        return m_pAirportsRoot;
    case kPirepsRoot:
        return m_pPirepsRoot;
    default:
        return m_pAirepsRoot;
    }
}

void CXMInfoListWnd::SetArea(const CChartRect& area)
{
    m_area = area;
    Rebuild();
}

void CXMInfoListWnd::OnAppNotify(int code, void* data)
{
    if (code == inflight::kActiveFrame) {
        // The pointer itself holds an integer here and must not be dereferenced.
        m_active = static_cast<int>(reinterpret_cast<std::intptr_t>(data));
        update();
    } else if (code == kRedraw) {
        update();
    } else {
        for (int rebuild : kRebuildCodes) {
            if (code == rebuild)
                Rebuild();
        }
    }
}

CXMInfoListWnd::SAirportRows& CXMInfoListWnd::RowsOf(const CAirportReportXM& entry)
{
    // Creates a closed entry on first use. Entries are not erased, so an airport that leaves the
    // area and returns opens as before. References stay good while others are added, because
    // std::map does not move its elements.
    return m_airportRows[entry.GetAirport().GetIdent()];
}

// A selected METAR text gives "Airport Reports", the airport's row text, "METAR" and an empty
// string. Only the selected row can be blanked; its parents keep their texts.
std::vector<std::string> CXMInfoListWnd::SelectedPath() const
{
    std::vector<std::string> path;
    const CInflightListItem* row = m_pList->GetItem(m_pList->GetSelectedIndex());
    for (const CInflightListItem* at = row; at; at = at->GetParent())
        path.insert(path.begin(), at == row && at->GetLevel() == 3 ? std::string() : at->GetText(0));
    return path;
}

// Walks down one level per text, accepting only rows whose parent is the row found before; the
// null parent at the start matches the roots. The first of several equal texts wins, and an empty
// path gives -1.
int CXMInfoListWnd::FindPath(const std::vector<std::string>& path) const
{
    const CInflightListItem* parent = nullptr;
    int found = -1;
    for (const std::string& text : path) {
        found = -1;
        for (int i = 0; i < m_pList->GetItemCount() && found < 0; ++i) {
            const CInflightListItem* row = m_pList->GetItem(i);
            if (row->GetParent() == parent && (text.empty() || row->GetText(0) == text))
                found = i;
        }
        if (found < 0)
            return -1;
        parent = m_pList->GetItem(found);
    }
    return found;
}

void CXMInfoListWnd::Rebuild()
{
    // A west edge of exactly 0 is taken as no area, and the rows stay as they are.
    if (m_area.GetWest() == 0)
        return;
    // The rows are made afresh: the one the pilot chose is chosen again
    // when the new build still has it.
    const std::vector<std::string> selected = SelectedPath();
    // These rows hold addresses of the entries that BuildForRect is about to replace, so they go
    // first.
    m_pList->DeleteChildItems(m_pAirportsRoot);
    m_pAirportReports->BuildForRect(m_area);
    for (int i = 0; i < m_pAirportReports->GetSize(); ++i) {
        CAirportReportXM& entry = *m_pAirportReports->GetEntry(i);
        const CWaypoint& airport = entry.GetAirport();
        SAirportRows& rows = RowsOf(entry);
        // The old kind rows were deleted with their airport, so their pointers are dropped; the
        // open flags beside them are kept.
        for (CInflightListItem*& kindRow : rows.kinds)
            kindRow = nullptr;
        // The row must be in place before AddAirportChildren, which hangs the kinds under it. Its
        // data is the entry's address.
        rows.airport = m_pList->InsertItem(Format("%s (%s)", airport.GetIdent().c_str(), airport.GetName().c_str()),
                                           m_pAirportsRoot, reinterpret_cast<std::intptr_t>(&entry), false, 1);
        if (rows.airportOpen) {
            AddAirportChildren(entry);
            rows.airport->m_expanded = 1;
        }
    }
    // The rows go before the vectors their data indexes, and both start again from zero to stay in
    // step.
    m_pList->DeleteChildItems(m_pPirepsRoot);
    m_pList->DeleteChildItems(m_pAirepsRoot);
    m_pireps.clear();
    m_aireps.clear();
    // Without a store the two report roots simply stay empty.
    if (CXMCurrent* store = theXMCurrent.load())
        AddReportRows(*store);
    m_pList->RecalcLayout();
    // Acts only when the deletions lost the selection; a selected root survives them. The layout
    // is done by now, so the index found is one of the new rows.
    if (!selected.empty() && m_pList->GetSelectedIndex() < 0) {
        const int index = FindPath(selected);
        if (index >= 0) {
            m_pList->SetSelectedIndex(index);
            OnSelectionChanged();
        }
    }
    m_pList->update();
}

void CXMInfoListWnd::AddReportRows(CXMCurrent& store)
{
    // Held across both products, because the reports read here belong to the store and may be
    // replaced when new data arrives.
    const CSingleLock lock = store.ScopedLock();
    if (const CXMProductType70* pireps = store.GetProductType70())
        AddPlacedReports<CPIREPReport>(pireps->GetReports(), m_area, *m_pList, m_pPirepsRoot, m_pireps);
    if (const CXMProductType71* aireps = store.GetProductType71())
        AddPlacedReports<CAIREPReport>(aireps->GetReports(), m_area, *m_pList, m_pAirepsRoot, m_aireps);
}

// Needs rows.airport to be a row of the present build. The old children are removed first, so a
// second call does not double them.
void CXMInfoListWnd::AddAirportChildren(CAirportReportXM& entry)
{
    SAirportRows& rows = RowsOf(entry);
    m_pList->DeleteChildItems(rows.airport);
    for (int kind = kMetar; kind <= kForecast; ++kind) {
        CInflightListItem*& row = rows.kinds[kind - 1];
        row = nullptr;
        if (!HasKind(entry, kind))
            continue;
        row = m_pList->InsertItem(kKindNames[kind - 1], rows.airport, kind, false, 1);
        // Text is decoded only for kinds left open; a closed kind gets its text when it is tapped.
        if (rows.kindOpen[kind - 1]) {
            AddKindText(entry, kind);
            row->m_expanded = 1;
        }
    }
    // Marks the airport as filled: OnListNotify adds the children only when the notified value is
    // 0.
    rows.airport->m_value = 1;
}

void CXMInfoListWnd::AddKindText(CAirportReportXM& entry, int kind)
{
    // Null when the airport has no report of this kind, and then nothing is done.
    CInflightListItem* row = RowsOf(entry).kinds[kind - 1];
    CXMCurrent* store = theXMCurrent.load();
    if (!row || !store)
        return;
    // Old text is removed only once a store is known to exist; without one the row keeps what it
    // shows.
    m_pList->DeleteChildItems(row);
    std::string text;
    {
        // The inner block limits the lock to the decoding; the list is changed after its release,
        // using the copied text.
        const CSingleLock lock = store->ScopedLock();
        text = KindText(*store, entry.GetAirport().GetIdent(), kind);
    }
    if (!text.empty())
        m_pList->InsertItem(text, row, 0, false, 0);
}

bool CXMInfoListWnd::IsUnder(const CInflightListItem* row, int rootData)
{
    // The parent must also be a root, because kinds and roots share the numbers 1 to 3. A text row
    // under a TAF has a parent with data 2, like the PIREPS root, but that parent has a parent of
    // its own.
    return row && row->GetParent() && row->GetParent()->m_data == rootData && !row->GetParent()->GetParent();
}

void CXMInfoListWnd::OnListNotify(const SInflightListNotify& notify)
{
    CInflightListItem* row = notify.item;
    // A level-1 row under this root carries an entry's address, while PIREP and AIREP rows carry
    // an index; the root check keeps an index from being used as an address.
    if (row && notify.level == 1 && IsUnder(row, kAirportsRoot) && notify.data) {
        auto& entry = *reinterpret_cast<CAirportReportXM*>(notify.data);
        if (notify.value == 0) {
            AddAirportChildren(entry);
            m_pList->RecalcLayout();
        }
        // Remembers the state after the tap, so the next rebuild opens or closes the airport
        // likewise.
        RowsOf(entry).airportOpen = row->m_expanded != 0;
    } else if (row && notify.level == 2 && IsUnder(row->GetParent(), kAirportsRoot)) {
        // A kind row's own data is just the kind number, so the entry is taken from the airport
        // row above it.
        auto& entry = *reinterpret_cast<CAirportReportXM*>(row->GetParent()->m_data);
        const int kind = static_cast<int>(notify.data);
        if (kind >= kMetar && kind <= kForecast) {
            RowsOf(entry).kindOpen[kind - 1] = row->m_expanded != 0;
            // Decoded again at each tap on the kind, so opening it shows the store's present text.
            AddKindText(entry, kind);
            m_pList->RecalcLayout();
        }
    }
    // Runs for every notification, including taps on roots and on decoded text.
    OnSelectionChanged();
}

void CXMInfoListWnd::SelectAirport(const CWaypoint& airport)
{
    // The root opens even when no entry matches the airport.
    m_pAirportsRoot->m_expanded = 1;
    for (int i = 0; i < m_pAirportReports->GetSize(); ++i) {
        CAirportReportXM& entry = *m_pAirportReports->GetEntry(i);
        if (entry.GetAirport().GetIdent() != airport.GetIdent())
            continue;
        SAirportRows& rows = RowsOf(entry);
        rows.airportOpen = true;
        // Set before AddAirportChildren, which adds text only for kinds flagged open; this way all
        // available reports are filled in one pass.
        for (bool& open : rows.kindOpen)
            open = true;
        AddAirportChildren(entry);
        rows.airport->m_expanded = 1;
        for (CInflightListItem* kindRow : rows.kinds) {
            if (kindRow)
                kindRow->m_expanded = 1;
        }
        m_pList->RecalcLayout();
        // Looked up after the layout, by the entry's address, which identifies the airport better
        // than a row text could.
        const int index = m_pList->FindItemByData(reinterpret_cast<std::intptr_t>(&entry));
        m_pList->SetSelectedIndex(index);
        m_pList->ScrollToItem(index);
        OnSelectionChanged();
        return;
    }
}

void CXMInfoListWnd::SelectPirep(const CChartPoint& position)
{
    SelectReport(kPirepsRoot, position);
}

void CXMInfoListWnd::SelectAirep(const CChartPoint& position)
{
    SelectReport(kAirepsRoot, position);
}

void CXMInfoListWnd::SelectReport(int rootData, const CChartPoint& position)
{
    GetRoot(rootData)->m_expanded = 1;
    // The root is opened and laid out before the search below asks the list for row indexes.
    m_pList->RecalcLayout();
    const std::vector<SPlacedReport>& reports = rootData == kPirepsRoot ? m_pireps : m_aireps;
    for (const SPlacedReport& report : reports) {
        // The match is exact, so the caller must pass the report's own position. Of two reports at
        // one position, the first that has a row in the list is selected.
        if (!(report.position == position))
            continue;
        for (int index = 0; index < m_pList->GetItemCount(); ++index) {
            if (m_pList->GetItem(index) == report.row) {
                m_pList->ScrollToItem(index);
                m_pList->SetSelectedIndex(index);
                OnSelectionChanged();
                return;
            }
        }
    }
}

bool CXMInfoListWnd::GetRowPosition(const CInflightListItem& row, CChartPoint& position) const
{
    // Roots, kinds and decoded text have no position of their own; on false the caller's position
    // is left unchanged.
    if (row.GetLevel() != 1)
        return false;
    if (IsUnder(&row, kAirportsRoot)) {
        position = reinterpret_cast<const CAirportReportXM*>(row.m_data)->GetAirport().GetPosition();
        return true;
    }
    const std::vector<SPlacedReport>* reports =
        IsUnder(&row, kPirepsRoot) ? &m_pireps : IsUnder(&row, kAirepsRoot) ? &m_aireps : nullptr;
    // The data is an index into the chosen vector: with three reports, 0 to 2 are valid and 3 is
    // refused.
    if (!reports || row.m_data < 0 || row.m_data >= static_cast<std::intptr_t>(reports->size()))
        return false;
    position = (*reports)[static_cast<std::size_t>(row.m_data)].position;
    return true;
}

void CXMInfoListWnd::resizeEvent(QResizeEvent*)
{
    // A window without width leaves the list's geometry as it was.
    if (width() > 0)
        m_pList->setGeometry(rect());
}
