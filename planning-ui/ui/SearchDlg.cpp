/*
 * Searches several waypoint lists for a typed text and offers actions on the selected match.
 * OnSearch fills m_results, which the list box shows through the pointer given to it in the
 * constructor; each edit of the text empties both again. UpdateButtons follows the selection and
 * enables the actions that fit it. Adding, locating and opening approaches go out through
 * AppNotify, so this dialog changes no route or map itself.
 */
#include "SearchDlg.h"

#include "AirportList.h"
#include "AppNotify.h"
#include "ApproachPlates.h"
#include "InfoDlg.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"
#include "WaypointListBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The global pointers are read once, so a dialog keeps the lists it was opened with even if a
// global is later set to another one.
SWaypointSearchSources InstalledSearchSources()
{
    return {theAirportList.load(), theVORList.load(), theNDBList.load(), theWPTList.load(), g_pUserWaypoints};
}

CSearchDlg::CSearchDlg(QWidget* parent) : CSearchDlg(InstalledSearchSources(), parent) {}

CSearchDlg::CSearchDlg(const SWaypointSearchSources& sources, QWidget* parent)
    : CDialog(kTemplateId, "Search", parent), m_sources(sources), m_pText(new QLineEdit(this)),
      m_pSearch(new QPushButton(QStringLiteral("&Search"), this)), m_pList(new CWaypointListBox(this)),
      m_pAdd(new QPushButton(QStringLiteral("&Add to Route"), this)),
      m_pInfo(new QPushButton(QStringLiteral("&Info"), this)),
      m_pLocate(new QPushButton(QStringLiteral("&Locate"), this)),
      m_pApproaches(new QPushButton(QStringLiteral("A&pproaches"), this))
{
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    SetControlId(m_pText, kTextId);
    SetControlId(m_pSearch, kSearchId);
    SetControlId(m_pList, kListId);
    SetControlId(m_pAdd, kAddId);
    SetControlId(m_pInfo, kInfoId);
    SetControlId(m_pLocate, kLocateId);
    SetControlId(m_pApproaches, kApproachesId);
    SetControlId(close, IDOK);
    // The list box works on m_results itself, so each change to the results needs a matching clear
    // or FillRows on the box.
    m_pList->SetWaypointList(&m_results);
    // Enter searches.
    m_pSearch->setDefault(true);
    m_pApproaches->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Search"), this), 0, 0);
    layout->addWidget(m_pText, 0, 1);
    layout->addWidget(m_pSearch, 0, 2);
    layout->addWidget(m_pList, 1, 0, 5, 2);
    int row = 1;
    for (QPushButton* button : {m_pAdd, m_pInfo, m_pLocate, m_pApproaches, close}) {
        if (button != m_pSearch)
            button->setAutoDefault(false);
        layout->addWidget(button, row++, 2);
    }
    resize(420, 300);

    QObject::connect(m_pSearch, &QPushButton::clicked, this, [this] { OnSearch(); });
    QObject::connect(m_pText, &QLineEdit::textEdited, this, [this] { OnSearchTextChange(); });
    QObject::connect(m_pList, &QListWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    QObject::connect(m_pAdd, &QPushButton::clicked, this, [this] { OnAddToRoute(); });
    QObject::connect(m_pInfo, &QPushButton::clicked, this, [this] { OnInfo(); });
    QObject::connect(m_pLocate, &QPushButton::clicked, this, [this] { OnLocate(); });
    QObject::connect(m_pApproaches, &QPushButton::clicked, this, [this] { OnApproaches(); });
    QObject::connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

CSearchDlg::~CSearchDlg()
{
    m_results.DeleteAll();
}

void CSearchDlg::OnInitDialog()
{
    UpdateButtons();
    m_pApproaches->show();
    // Nothing has been typed yet, so this sets the starting state: no results, Search enabled only
    // if the text is long enough, and the focus in the edit.
    OnSearchTextChange();
}

void CSearchDlg::ClearResults()
{
    // The rows go first, so that none is left standing for a deleted waypoint.
    m_pList->clear();
    m_results.DeleteAll();
}

void CSearchDlg::OnSearch()
{
    ClearResults();
    SearchWaypoints(m_pText->text().toStdString(), m_sources, m_results);
    m_pList->FillRows();
    // With no match the text is selected, so the next key typed replaces it.
    if (m_results.GetSize() == 0) {
        FocusText();
        return;
    }
    m_pList->setCurrentRow(0);
    UpdateButtons();
    // A hit selects the first row and moves the focus to Add, so the best-placed match can be
    // added from the keyboard.
    m_pAdd->setFocus();
}

void CSearchDlg::OnSearchTextChange()
{
    // Results belong to the text they were searched with, so a single changed character drops
    // them.
    ClearResults();
    UpdateButtons();
    m_pSearch->setEnabled(m_pText->text().size() >= kMinSearchLength);
    m_pText->setFocus();
}

void CSearchDlg::UpdateButtons()
{
    const CWaypoint* point = m_pList->GetSelectedWaypoint();
    for (QPushButton* button : {m_pAdd, m_pInfo, m_pLocate})
        button->setEnabled(point != nullptr);
    // This is also called with null when nothing is selected, so HasApproachPlates has to accept
    // that.
    m_pApproaches->setEnabled(HasApproachPlates(point, true));
}

void CSearchDlg::FocusText()
{
    m_pText->selectAll();
    m_pText->setFocus();
}

void CSearchDlg::OnAddToRoute()
{
    const CWaypoint* point = m_pList->GetSelectedWaypoint();
    if (!point)
        return;
    // The receiver takes the copy over.
    auto* copy = new CWaypoint;
    // The selected point belongs to m_results and goes with the next ClearResults, so the route
    // needs an object of its own.
    copy->CopyFrom(*point);
    AppNotify(NOTIFY_MAP_CLICK, copy);
    FocusText();
}

void CSearchDlg::OnInfo()
{
    CInfoDlg::ShowModal(m_pList->GetSelectedWaypoint(), this);
}

void CSearchDlg::OnLocate()
{
    if (const CWaypoint* point = m_pList->GetSelectedWaypoint()) {
        // The position is a local whose address is sent, so a receiver must use or copy it before
        // this method returns.
        CChartPoint position = point->GetPosition();
        AppNotify(NOTIFY_LOCATE_ON_MAP, &position);
    }
}

void CSearchDlg::OnApproaches()
{
    // No copy is made here: the point stays in m_results and lives until the results are next
    // cleared.
    if (CWaypoint* point = m_pList->GetSelectedWaypoint())
        AppNotify(NOTIFY_SHOW_APPROACHES, point);
}
