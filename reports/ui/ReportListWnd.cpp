/*
 * Keeps a list of report files beside the buttons that make and delete them. The report buttons go
 * through MakeReport, which writes a file, rebuilds the list and announces the path to the
 * application; selecting a row announces its path the same way. Deleting takes two steps: names
 * move to m_pendingDeletions and vanish from the list at once, and a timer removes the files
 * later. Rows of m_pList and entries of m_fileNames must stay in step, because a row number is
 * used directly as an index.
 */
#include "ReportListWnd.h"

#include "AllPrefs.h"
#include "AppGlobals.h"
#include "ChartGlobals.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "MasterWindList.h"
#include "NotifyCodes.h"
#include "Pilot.h"
#include "QtText.h"
#include "QzEngineApp.h"
#include "ReportFiles.h"
#include "ReportList.h"
#include "TripKit.h"
#include "TripKitCCDlg.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>

namespace {

// Ties a button's id to its label and the method it runs. An entry added to kReportButtons is
// created, placed and enabled by the loops below with no further code.
struct SButton {
    int id;
    const char* label;   // "&&" shows one ampersand
    void (CReportListWnd::*handler)();
};

// The report buttons, in a column above the list, then Delete and Delete All.
constexpr SButton kReportButtons[] = {
    {CReportListWnd::kFlightPlanId, "Flight Plan", &CReportListWnd::OnFlightPlan},
    {CReportListWnd::kFlightLogId, "Flight Log", &CReportListWnd::OnFlightLog},
    {CReportListWnd::kTripKitId, "Trip Kit...", &CReportListWnd::OnTripKit},
    {CReportListWnd::kWeightBalanceId, "Weight && Balance", &CReportListWnd::OnWeightBalance},
};
// Kept apart from the report buttons because each of these has its own place and its own enabling
// rule, set by id in LayoutControls and UpdateButtons.
constexpr SButton kDeleteButtons[] = {
    {CReportListWnd::kDeleteId, "Delete", &CReportListWnd::OnDelete},
    {CReportListWnd::kDeleteAllId, "Delete All", &CReportListWnd::OnDeleteAll},
};
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 28;
constexpr int kListWidth = 135;

// Holds the wait cursor for a scope, so that it is restored when an exception leaves that scope
// too.
class CWaitCursor {
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

const IWindsAloftSource* CurrentWinds()
{
    return g_pWinds;
}

} // namespace

CReportListWnd::CReportListWnd(std::string documentsFolder, QWidget* parent, ClockSource clock)
    : QWidget(parent),
      m_strDocumentsFolder(std::move(documentsFolder)),
      m_clock(std::move(clock)),
      m_pList(new QListWidget(this)),
      m_timers([this](UINT id) { OnTimer(id); })
{
    m_pList->setObjectName(QString::number(kListId));
    // An entry ("Weight & Balance September 30, 2026 (23:59)") is wider
    // than the list: it wraps onto further lines rather than losing its time.
    m_pList->setWordWrap(true);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setResizeMode(QListView::Adjust);
    QObject::connect(m_pList, &QListWidget::currentRowChanged, this, [this](int) { OnSelectReport(); });
    for (std::span<const SButton> table : {std::span<const SButton>(kReportButtons), std::span<const SButton>(kDeleteButtons)}) {
        for (const SButton& entry : table) {
            auto* button = new QPushButton(QString::fromLatin1(entry.label), this);
            button->setObjectName(QString::number(entry.id));
            QObject::connect(button, &QPushButton::clicked, this, [this, handler = entry.handler] {
                (this->*handler)();
            });
            m_buttons.push_back(button);
        }
    }
    // Both calls find buttons by id, so they must follow the loop that makes them.
    LayoutControls();
    RefreshList();
}

CReportListWnd::~CReportListWnd() = default;

// Gives null for an id no button has. The callers here use the result unchecked, so the ids they
// pass must come from the two tables.
QPushButton* CReportListWnd::GetButton(int id) const
{
    for (QPushButton* button : m_buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

void CReportListWnd::SetTrip(CEntireRouteList* trip)
{
    m_pTrip = trip;
    UpdateButtons();
}

int CReportListWnd::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_DOC_UPDATED || code == NOTIFY_ROUTE_CHANGED)
        UpdateButtons();
    return 0;
}

std::string CReportListWnd::ReportsFolder() const
{
    return m_strDocumentsFolder + "Reports/";
}

// Falls back to one shared empty pilot when there is no application of this type or no current
// pilot, so callers can use the reference without a check.
const CPilot& CReportListWnd::CurrentPilot()
{
    static const CPilot nobody;
    const auto* app = dynamic_cast<const CQzEngineApp*>(CWinApp::GetApp());
    const CPilot* pilot = app ? app->GetCurrentPilot() : nullptr;
    return pilot ? *pilot : nobody;
}

// Runs write with a CReportFiles and takes the path it returns as the current report. A
// CFileException ends in a message, with the previous path, the list and the shown report left as
// they were; other exceptions pass through.
template <class Write>
void CReportListWnd::MakeReport(Write write)
{
    if (!m_pTrip)
        return;
    CReportFiles files(m_strDocumentsFolder, m_clock);
    try {
        // Lives inside the try block, so the normal cursor is back before the message box in the
        // handler opens.
        CWaitCursor wait;
        m_strCurrentReport = write(files);
    } catch (const CFileException&) {
        AfxMessageBox("The report could not be written to " + ReportsFolder() + ".");
        return;
    }
    RefreshList();
    ShowReport(&m_strCurrentReport);
}

void CReportListWnd::OnFlightPlan()
{
    MakeReport([this](const CReportFiles& files) {
        return files.WriteFlightPlan(*m_pTrip, CurrentPilot(), CurrentWinds());
    });
}

void CReportListWnd::OnFlightLog()
{
    MakeReport([this](const CReportFiles& files) {
        return files.WriteFlightLog(*m_pTrip, CurrentPilot(), CurrentWinds());
    });
}

void CReportListWnd::OnWeightBalance()
{
    MakeReport([this](const CReportFiles& files) {
        return files.WriteWeightBalance(*m_pTrip, CurrentPilot(), CurrentWinds());
    });
}

void CReportListWnd::OnTripKit()
{
    if (!m_pTrip)
        return;
    // The pointers are read once, so the airport list, the dialog and the kit all work from the
    // same sources.
    const STripKitSources sources{theAllPrefs ? theAllPrefs->GetDisplayMapPrefs() : nullptr, thePlates.load(),
                                  theRasterList.load()};
    m_airports = CTripKit::AirportsWithPlates(*m_pTrip, sources.plates);
    CWinApp* app = CWinApp::GetApp();
    CTripKitCCDlg dialog(app ? app->GetProfile() : nullptr, sources, this);
    dialog.SetAirportList(&m_airports);
    dialog.SetTrip(m_pTrip);
    if (dialog.DoModal() != IDOK)
        return;
    const STripKitChoices choices = dialog.GetChoices();
    // Filled inside the lambda because the kit is gone when it returns. If writing throws, it
    // stays empty and only the write error is reported.
    std::string mapsNotDrawn;
    MakeReport([&](const CReportFiles& files) {
        CTripKit kit(files, sources);
        const std::string path = kit.Write(*m_pTrip, CurrentPilot(), CurrentWinds(), choices, m_airports);
        mapsNotDrawn = kit.MapsNotDrawnMessage();
        return path;
    });
    if (!mapsNotDrawn.empty())
        AfxMessageBox(mapsNotDrawn);
}

// Passes the address of the caller's string, or null to say that no report is selected. The cast
// is there because the notification takes its data as a non-const pointer.
void CReportListWnd::ShowReport(const std::string* path)
{
    if (CWinApp* app = CWinApp::GetApp())
        app->Notify(NOTIFY_REPORT_SELECTED, const_cast<std::string*>(path));
}

void CReportListWnd::RefreshList()
{
    m_fileNames = CReportList::ListNewestFirst(ReportsFolder());
    // Files waiting for the timer are still on disk, so the folder listing would bring them back
    // without this.
    std::erase_if(m_fileNames, [this](const std::string& name) {
        return std::find(m_pendingDeletions.begin(), m_pendingDeletions.end(), name) != m_pendingDeletions.end();
    });
    // Clearing the list changes the current row, which would otherwise call OnSelectReport halfway
    // through the rebuild, when m_fileNames already holds the new names. With the signal blocked,
    // the buttons are updated by hand at the end.
    const QSignalBlocker quiet(m_pList);
    m_pList->clear();
    for (const std::string& name : m_fileNames)
        m_pList->addItem(ToQString(CReportList::EntryText(name)));
    UpdateButtons();
}

void CReportListWnd::UpdateButtons()
{
    const bool tripHasPoints = m_pTrip && m_pTrip->GetWaypointCount() > 0;
    for (const SButton& entry : kReportButtons)
        GetButton(entry.id)->setEnabled(tripHasPoints);
    GetButton(kDeleteId)->setEnabled(m_pList->currentRow() >= 0);
    GetButton(kDeleteAllId)->setEnabled(!m_fileNames.empty());
}

void CReportListWnd::OnSelectReport()
{
    const int row = m_pList->currentRow();
    if (row >= 0 && row < static_cast<int>(m_fileNames.size())) {
        m_strCurrentReport = ReportsFolder() + m_fileNames[static_cast<std::size_t>(row)];
        ShowReport(&m_strCurrentReport);
    }
    UpdateButtons();
}

void CReportListWnd::OnDelete()
{
    const int row = m_pList->currentRow();
    if (row < 0 || row >= static_cast<int>(m_fileNames.size()))
        return;
    // The selection is withdrawn before the name is queued, and the file is removed only when the
    // timer fires.
    ShowReport(nullptr);
    m_pendingDeletions.push_back(m_fileNames[static_cast<std::size_t>(row)]);
    RefreshList();
    m_timers.SetTimer(kDeleteTimer, kDeleteDelayMs);
}

void CReportListWnd::OnDeleteAll()
{
    if (AfxMessageBox(kDeleteAllQuestion, MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    ShowReport(nullptr);
    // Queues the names now listed, not whatever the folder holds when the timer fires. Names
    // already waiting are not in m_fileNames, so none is queued twice.
    m_pendingDeletions.insert(m_pendingDeletions.end(), m_fileNames.begin(), m_fileNames.end());
    RefreshList();
    m_timers.SetTimer(kDeleteTimer, kDeleteDelayMs);
}

void CReportListWnd::OnTimer(UINT id)
{
    if (id != kDeleteTimer)
        return;
    bool failed = false;
    for (const std::string& name : m_pendingDeletions) {
        std::error_code error;
        std::filesystem::remove(ReportsFolder() + name, error);
        // A file that is already gone sets no error, so it does not count as a failure.
        failed = failed || error;
    }
    // Must come before RefreshList: a file that could not be removed then shows up in the list
    // again.
    m_pendingDeletions.clear();
    m_timers.KillTimer(kDeleteTimer);
    RefreshList();
    if (failed)
        AfxMessageBox(kNotDeleted);
}

void CReportListWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutControls();
}

// Stacks the report buttons from the top and hangs the delete buttons from the bottom, leaving the
// list what lies between. With four report buttons y runs 5, 33, 61, 89 and the list starts at
// 117; in a window 400 high it is 248 high and ends at 365, five pixels above the delete buttons.
// Below a height of 152 the list's height is held at 0.
void CReportListWnd::LayoutControls()
{
    const int height = this->height();
    int y = 5;
    for (const SButton& entry : kReportButtons) {
        GetButton(entry.id)->setGeometry(5, y, 145, kButtonHeight);
        y += kButtonStep;
    }
    m_pList->setGeometry(0, y, kListWidth, std::max(0, height - 35 - y));
    GetButton(kDeleteId)->setGeometry(5, height - 30, 70, kButtonHeight);
    GetButton(kDeleteAllId)->setGeometry(80, height - 30, 70, kButtonHeight);
}
