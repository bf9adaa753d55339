/*
 * Turns a chosen service row into a request and decides where it goes. The row gives a kind
 * number, the kind gives a request object, and the dialog that suits the object's type fills it
 * in. An accepted request is handed to runNow or added to the pending list. The pending widget
 * shows that list in the same order, so a row number serves as the index for editing and removing.
 * Changes the window makes to the queue end in Changed, which redraws the rows and tells the
 * owner.
 */
#include "DUATSCommandDlg.h"

#include "DAbLocation.h"
#include "DAbRadius.h"
#include "DAbRoute.h"
#include "DAbState.h"
#include "DCancelPlan.h"
#include "DClosePlan.h"
#include "DFileDomICAOFlightPlan.h"
#include "DFileFlightPlan.h"
#include "DFileICAOFlightPlan.h"
#include "DFlightPlanner.h"
#include "DOutlookArea.h"
#include "DOutlookRoute.h"
#include "DPreferredRoute.h"
#include "DStandardArea.h"
#include "DStandardRoute.h"
#include "DWeatherGraphics.h"
#include "DuatsFlightPlannerDlg.h"
#include "DuatsPrefs.h"
#include "DuatsRequestDlg.h"
#include "EncodeDecode.h"
#include "FileException.h"
#include "NotifyCodes.h"
#include "PendingList.h"
#include "QtText.h"
#include "WeatherGraphicsDlg.h"
#include "WinApp.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace {

struct SService {
    const char* name;
    int kind;
};

// The constructor adds the rows in this order and ServiceKind indexes the table by row, so an
// entry's position matters: row 0 gives kind 3, row 3 gives kind 17. A kind added here also needs
// a case in MakeRequest and a dialog that HasDialog knows, or Add stays grey for it.
constexpr SService kServices[CDUATSCommandDlg::kServiceCount] = {
    {"Online Flight Planner", 3},        {"Encode/Decode", 1},
    {"Preferred Routes", 2},             {"File Flight Plan", 17},
    {"File ICAO Flight Plan", 18},       {"File Domestic ICAO Plan", 21},
    {"Cancel Flight Plan", 19},          {"Close Flight Plan", 20},
    {"Standard WX: Route", 4},           {"Standard WX: Area", 5},
    {"Outlook WX: Route", 6},            {"Outlook WX: Area", 7},
    {"Abbreviated WX: Location", 8},     {"Abbreviated WX: State/Coll", 9},
    {"Abbreviated WX: Route", 10},       {"Abbreviated WX: Def. Radius", 11},
    {"Contiguous 48 WX", 12},            {"Contiguous 48 Sat/NEXRAD", 13},
    {"Alaskan", 14},                     {"Hawaiian", 15},
    {"Canadian", 16},                    {"Additional 48 WX", 22}};

constexpr int kPlannerKind = 3;

// The weather-chart regions: each service's kind is its graphic type.
bool IsChartKind(int kind)
{
    // Kinds 17 to 21 are the flight-plan services, so 22 is tested apart instead of widening the
    // range.
    return (kind >= 12 && kind <= 16) || kind == 22;
}

} // namespace

// The controls get no Qt layout; LayoutControls places them by their control ids, so each needs
// its id set before the first placing.
CDUATSCommandDlg::CDUATSCommandDlg(SContext context, QWidget* parent)
    : CDialog(kTemplateId, "DUATS", parent), m_context(std::move(context)), m_pServices(new QListWidget(this)),
      m_pPending(new QListWidget(this))
{
    SetControlId(m_pServices, kServicesId);
    SetControlId(m_pPending, kPendingId);
    for (const SService& service : kServices)
        m_pServices->addItem(QString::fromLatin1(service.name));
    // UpdateButtons looks the buttons up by id, and they are created further down. The rows are
    // therefore added before this connection, and nothing in the constructor may select a row.
    connect(m_pServices, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(m_pPending, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    // A double-click does not pass through the Add button, so the button's state is asked here.
    // That brings in both conditions of UpdateButtons: no session running and a kind that has a
    // dialog.
    connect(m_pServices, &QListWidget::itemDoubleClicked, this, [this] {
        if (GetDlgItem(kAddId)->isEnabled())
            NewRequest(ServiceKind(m_pServices->currentRow()));
    });
    connect(m_pPending, &QListWidget::itemDoubleClicked, this, [this] { EditRequest(m_pPending->currentRow()); });
    connect(AddButton(kAddId, "Add"), &QPushButton::clicked, this,
            [this] { NewRequest(ServiceKind(m_pServices->currentRow())); });
    connect(AddButton(kEmptyId, "Empty"), &QPushButton::clicked, this, [this] { EmptyPending(); });
    connect(AddButton(kEditId, "Edit"), &QPushButton::clicked, this,
            [this] { EditRequest(m_pPending->currentRow()); });
    connect(AddButton(kRemoveId, "Remove"), &QPushButton::clicked, this, [this] { RemoveSelected(); });
    // Calling an empty std::function throws, hence the test before the call here and for Setup.
    connect(AddButton(kConnectId, "Connect"), &QPushButton::clicked, this, [this] {
        if (m_context.connect)
            m_context.connect();
    });
    connect(AddButton(kSetupId, "Setup"), &QPushButton::clicked, this, [this] {
        if (m_context.setup)
            m_context.setup();
    });
    resize(240, 420);
}

QPushButton* CDUATSCommandDlg::AddButton(int id, const char* text)
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    SetControlId(button, id);
    return button;
}

int CDUATSCommandDlg::ServiceKind(int service)
{
    // The current row is -1 when there is none. The answer is then -1, which MakeRequest has no
    // case for; row 21 gives 22, and row 22 is already out of range.
    return service >= 0 && service < kServiceCount ? kServices[service].kind : -1;
}

bool CDUATSCommandDlg::HasDialog(int kind)
{
    // The three tests match the three ways RunDialog can show a dialog: a field table, the chart
    // dialog and the planner dialog. A new kind of dialog has to be added in both places.
    return FindDuatsDialogTable(kind) || IsChartKind(kind) || kind == kPlannerKind;
}

void CDUATSCommandDlg::OnInitDialog()
{
    UpdateButtons();
    LayoutControls();
    RefillPending();
}

void CDUATSCommandDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutControls();
}

// A changed setting needs a new layout because DirectConnect decides whether the queue and its
// buttons are shown at all.
void CDUATSCommandDlg::OnAppNotify(int code)
{
    switch (code) {
    case NOTIFY_SHOW_DUATS_STATUS:
        SetSessionRunning(true);
        break;
    case NOTIFY_HIDE_DUATS_STATUS:
        SetSessionRunning(false);
        break;
    case NOTIFY_DUATS_COMMANDS_CHANGED:
        RefillPending();
        break;
    case NOTIFY_MAP_SETTINGS_CHANGED:
        LayoutControls();
        break;
    default:
        break;
    }
}

void CDUATSCommandDlg::SetSessionRunning(bool running)
{
    m_bSessionRunning = running;
    // The pending list stays enabled, so the queue can still be edited while a session runs.
    m_pServices->setEnabled(!running);
    UpdateButtons();
}

void CDUATSCommandDlg::NewRequest(int kind)
{
    if (!HasDialog(kind))
        return;
    // The pointer owns the request until it is released to runNow or to the pending list.
    // Cancelling the dialog, or having neither receiver, deletes it on return.
    std::unique_ptr<CDUATSBase> request;
    try {
        request.reset(MakeRequest(kind));
    } catch (const CFileException&) {
        AfxMessageBox("The weather product list of the program cannot be read.", MB_OK);
        return;
    }
    if (!request || !RunDialog(request.get()))
        return;
    // The planner's route comes back from its own session, so it never waits.
    const bool direct = kind == kPlannerKind ||
                        (m_context.folders.prefs && m_context.folders.prefs->GetDirectConnect() == 1);
    if (direct) {
        if (m_context.runNow)
            m_context.runNow(request.release());
        return;
    }
    if (!m_context.pending)
        return;
    // The pending list takes the request over here; the window later reaches it by index and keeps
    // no pointer of its own.
    m_context.pending->Add(request.release());
    Changed();
}

// The dialog works on the queued object itself, not on a copy, so the request keeps its place in
// the queue. The range test also covers a current row of -1.
void CDUATSCommandDlg::EditRequest(int index)
{
    if (!m_context.pending || index < 0 || index >= m_context.pending->GetSize())
        return;
    if (RunDialog(m_context.pending->GetRequest(index)))
        Changed();
}

// The object's type picks the dialog, with charts and the planner tested before the table lookup.
// The request must not be null, since its type id is read when neither cast succeeds. A request
// with no table, or one that is not a CDuatsFieldRequest, gives false, which callers treat like
// Cancel.
bool CDUATSCommandDlg::RunDialog(CDUATSBase* request)
{
    if (auto* graphics = dynamic_cast<CDWeatherGraphics*>(request)) {
        CDuatsWeatherGraphicsDlg dialog;
        dialog.SetRequest(graphics);
        return dialog.DoModal() == IDOK;
    }
    if (auto* planner = dynamic_cast<CDFlightPlanner*>(request))
        return RunPlannerDialog(planner);
    const SDuatsDialogTable* table = FindDuatsDialogTable(request->GetTypeId());
    auto* fieldRequest = dynamic_cast<CDuatsFieldRequest*>(request);
    if (!table || !fieldRequest)
        return false;
    CDuatsRequestDlg dialog(*table, m_context.folders.aircraftList);
    dialog.SetRequest(fieldRequest);
    return dialog.DoModal() == IDOK;
}

bool CDUATSCommandDlg::RunPlannerDialog(CDFlightPlanner* planner)
{
    CDuatsFlightPlannerDlg dialog(m_context.folders.aircraftList);
    dialog.SetRequest(planner);
    dialog.SetTrip(m_context.trip);
    return dialog.DoModal() == IDOK;
}

// Returns a new object that the caller owns, or null for a kind without a case. Constructors may
// throw CFileException, which NewRequest catches. The trip, the aircraft list and the pilot are
// passed on as they stand in the context and may be null.
CDUATSBase* CDUATSCommandDlg::MakeRequest(int kind) const
{
    // Static, so a reference to the defaults stays valid after this call when the context has no
    // preferences.
    static const CDuatsPrefs kDefaultPrefs;
    const SDuatsRequestFolders& folders = m_context.folders;
    const CDuatsPrefs& prefs = folders.prefs ? *folders.prefs : kDefaultPrefs;
    const std::string& application = folders.applicationFolder;
    CEntireRouteList* trip = m_context.trip;
    // Asked anew for each request, so a plan gets the pilot chosen now and not the one chosen when
    // the window was opened.
    const CPilot* pilot = m_context.pilot ? m_context.pilot() : nullptr;
    // One class serves the six chart kinds and takes the kind as its graphic type, so they are
    // settled before the switch.
    if (IsChartKind(kind)) {
        auto* request = new CDWeatherGraphics(application, folders.dataFolder);
        request->SetGraphicType(kind);
        return request;
    }
    switch (kind) {
    case kPlannerKind:
        return new CDFlightPlanner(folders.profile, folders.aircraftList, trip);
    case 1:
        return new CEncodeDecode(trip);
    case 2:
        return new CDPreferredRoute(trip);
    case 4:
        return new CDStandardRoute(prefs, folders.profile, trip);
    case 5:
        return new CDStandardArea(prefs, folders.profile, trip);
    case 6:
        return new CDOutlookRoute(prefs, folders.profile, trip);
    case 7:
        return new CDOutlookArea(prefs, folders.profile, trip);
    case 8:
        return new CDAbLocation(application, prefs, folders.profile, trip);
    case 9:
        return new CDAbState(application, prefs, folders.profile, trip);
    case 10:
        return new CDAbRoute(application, prefs, folders.profile, trip);
    case 11:
        return new CDAbRadius(application, prefs, folders.profile, trip);
    case 17:
        return new CDFileFlightPlan(trip, pilot);
    case 18:
        return new CDFileICAOFlightPlan(trip, pilot);
    case 21:
        return new CDFileDomICAOFlightPlan(trip, pilot);
    case 19:
        return new CDCancelPlan(trip);
    case 20:
        return new CDClosePlan(trip);
    default:
        return nullptr;
    }
}

void CDUATSCommandDlg::EmptyPending()
{
    if (!m_context.pending)
        return;
    m_context.pending->DeleteAll();
    Changed();
}

void CDUATSCommandDlg::RemoveSelected()
{
    const int index = m_pPending->currentRow();
    // The row is checked against the pending list itself, because that list is what DeleteAt works
    // on.
    if (!m_context.pending || index < 0 || index >= m_context.pending->GetSize())
        return;
    m_context.pending->DeleteAt(index);
    Changed();
}

void CDUATSCommandDlg::Changed()
{
    // The rows are redrawn before the owner is told, so the callback finds the window already in
    // step with the queue.
    RefillPending();
    if (m_context.pendingChanged)
        m_context.pendingChanged();
}

void CDUATSCommandDlg::RefillPending()
{
    m_pPending->clear();
    for (int index = 0; m_context.pending && index < m_context.pending->GetSize(); ++index)
        m_pPending->addItem(ToQString(m_context.pending->GetRequest(index)->GetName()));
    // Clearing the rows drops the selection, so Edit and Remove turn grey after a refill. The
    // explicit call is needed because adding rows changes the count without a selection signal,
    // and Connect and Empty depend on the count.
    UpdateButtons();
}

void CDUATSCommandDlg::UpdateButtons()
{
    const bool pendingShown = m_pPending->count() > 0;
    const bool pendingChosen = !m_pPending->selectedItems().isEmpty();
    // A list can have a current row with nothing selected, so the selection is asked first;
    // without one the service is -1 and Add is disabled.
    const int service = m_pServices->selectedItems().isEmpty() ? -1 : m_pServices->currentRow();
    GetDlgItem(kAddId)->setEnabled(!m_bSessionRunning && HasDialog(ServiceKind(service)));
    // While a session runs Connect ends it, whatever the list holds by now.
    GetDlgItem(kConnectId)->setEnabled(pendingShown || m_bSessionRunning);
    GetDlgItem(kEmptyId)->setEnabled(pendingShown);
    GetDlgItem(kEditId)->setEnabled(pendingChosen);
    GetDlgItem(kRemoveId)->setEnabled(pendingChosen);
    GetDlgItem(kSetupId)->setEnabled(static_cast<bool>(m_context.setup));
}

void CDUATSCommandDlg::LayoutControls()
{
    const int w = width();
    const int h = height();
    const bool direct = m_context.folders.prefs && m_context.folders.prefs->GetDirectConnect() == 1;
    // Takes the four edges and turns them into the width and height Qt wants: left 85 and right
    // 150 give a width of 65.
    const auto place = [this](int id, int left, int top, int right, int bottom) {
        GetDlgItem(id)->setGeometry(left, top, right - left, bottom - top);
    };
    place(kSetupId, 85, h - 30, 150, h - 10);
    // Visibility is set in both modes, so switching DirectConnect off brings the queue back.
    for (int id : {kPendingId, kEmptyId, kEditId, kRemoveId, kConnectId})
        GetDlgItem(id)->setVisible(!direct);
    // With no queue to show, the service list takes the freed height and Add moves to the bottom
    // row, where Connect is otherwise. In a window 420 high the list ends at 385 and Add runs from
    // 390 to 410.
    if (direct) {
        place(kServicesId, 5, 13, w, h - 35);
        place(kAddId, 10, h - 30, 75, h - 10);
        return;
    }
    place(kServicesId, 5, 13, w, 121);
    place(kAddId, 10, 124, 75, 142);
    place(kPendingId, 5, 158, w, h - 60);
    place(kEmptyId, 85, 124, 150, 142);
    place(kEditId, 10, h - 55, 75, h - 35);
    place(kRemoveId, 85, h - 55, 150, h - 35);
    place(kConnectId, 10, h - 30, 75, h - 10);
}
