/*
 * Keeps one waypoint copy and a current page index, and makes the tabs and six child pages agree
 * with them. Application codes and tab presses change the point or the index, then UpdatePage does
 * the rest: it asks what the point's type offers, may move to another page, shows one window and
 * gives it the point. Any change to either member must be followed by UpdatePage.
 */
#include "InflightFullInfoDlg.h"

#include "BaseZuriraZaruvWnd.h"
#include "FullInfoPages.h"
#include "InflightCodes.h"
#include "InflightFullCommDlg.h"
#include "InflightFullDiagramDlg.h"
#include "InflightFullGeneralDlg.h"
#include "InflightFullMETARDlg.h"
#include "InflightFullPage.h"
#include "InflightModalCodes.h"
#include "InflightStatus.h"
#include "InfoAFDWnd.h"
#include "TabCtrlEx.h"
#include "Waypoint.h"
#include "XMInfoListWnd.h"

#include <QPainter>

#include <algorithm>

namespace {

struct STab {
    const char* caption;
    int value;
    int page;
};

// The row's position is also its tab index. UpdatePage selects a tab by page index, so the rows
// must stay in page order.
constexpr STab kTabs[] = {
    {"General", 5101, fullinfo::kGeneral},   {"Comm", 5102, fullinfo::kComm},
    {"Diagram", 5103, fullinfo::kDiagram},   {"METARs", 5105, fullinfo::kMetars},
    {"A/FD", 5110, fullinfo::kDirectoryPages}, {"Vidavu Verev", 5109, fullinfo::kFlightGuide},
};

}  // namespace

CInflightFullInfoDlg::CInflightFullInfoDlg(QWidget* parent)
    : CTileDialog(parent), m_pTabs(new CTabCtrlEx(this)), m_pGeneral(new CInflightFullGeneralDlg(this)),
      m_pComm(new CInflightFullCommDlg(this)), m_pDiagram(new CInflightFullDiagramDlg(this)),
      m_pMetar(new CInflightFullMETARDlg(this)), m_pDirectory(new CInfoAFDWnd(this)),
      m_pFlightGuide(new CBaseZuriraZaruvWnd)
{
    setObjectName("FullInflightInfo");
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_pDirectory->setObjectName("AFDWnd");
    m_pFlightGuide->Create(this, kFlightGuideId);
    m_pFlightGuide->setObjectName("ZuriraZaruv");
    m_pointPages[fullinfo::kGeneral] = m_pGeneral;
    m_pointPages[fullinfo::kComm] = m_pComm;
    m_pointPages[fullinfo::kDiagram] = m_pDiagram;
    m_pointPages[fullinfo::kMetars] = m_pMetar;
    // The last two entries of m_pointPages stay null, as those windows are not CInflightFullPage;
    // m_pages gets them separately.
    std::copy(m_pointPages.begin(), m_pointPages.end(), m_pages.begin());
    m_pages[fullinfo::kDirectoryPages] = m_pDirectory;
    m_pages[fullinfo::kFlightGuide] = m_pFlightGuide;
    m_pTabs->setObjectName(QString::number(kTabsId));
    for (const STab& tab : kTabs)
        m_pTabs->AddTab(tab.caption, tab.value);
    m_pTabs->SetCommandHandler([this](int value) { OnTab(value); });
    m_pTabs->SelectTab(0);
    // With no waypoint yet, this leaves the tabs' enabling alone and only shows page 0 and hides
    // the others.
    UpdatePage();
}

CInflightFullInfoDlg::~CInflightFullInfoDlg() = default;

QWidget* CInflightFullInfoDlg::GetPageWindow(int page) const
{
    return page >= 0 && page < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(page)] : nullptr;
}

void CInflightFullInfoDlg::OnAppNotify(int code, void* data)
{
    switch (code) {
    case inflight::kNextInfoTab:
        m_pTabs->NextTab();
        UpdatePage();
        break;
    case inflight::kPageShown:
        if (const auto* status = static_cast<const CInflightStatus*>(data))
            SetWaypoint(status->GetWaypoint());
        break;
    case inflight::kOpenInformation:
        SetWaypoint(static_cast<const CWaypoint*>(data));
        break;
    default:
        break;
    }
    // Forwarded after the switch, so a code that brings a new point has already updated the pages
    // when these two receive it.
    m_pMetar->GetList()->OnAppNotify(code, data);
    m_pFlightGuide->OnAppNotify(code, data);
}

void CInflightFullInfoDlg::SetWaypoint(const CWaypoint* point)
{
    if (!point)
        return;
    auto copy = std::make_unique<CWaypoint>();
    copy->CopyFrom(*point);
    // The copy was finished first, so the argument may be the point held now. This assignment
    // destroys the old copy while the shown page still points to it; UpdatePage must follow before
    // anything paints.
    m_pWaypoint = std::move(copy);
    UpdatePage();
    update();
}

void CInflightFullInfoDlg::OnTab(int value)
{
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        // A value without a row, such as 5104, keeps the current page.
        if (kTabs[i].value == value) {
            m_page = kTabs[i].page;
            m_pTabs->SelectTab(static_cast<int>(i));
        }
    }
    UpdatePage();
}

void CInflightFullInfoDlg::UpdatePage()
{
    if (m_pWaypoint) {
        // General and METARs are not switched here and so stay available for every type of point.
        const fullinfo::SOffer offer = fullinfo::OfferFor(m_pWaypoint->GetType(), m_page);
        m_pTabs->EnableTab(5102, offer.comm);
        m_pTabs->EnableTab(5103, offer.diagram);
        m_pTabs->EnableTab(5110, offer.directoryPages);
        m_pTabs->EnableTab(5109, offer.flightGuide);
        // When the offer names another page than the current one, the marked tab has to move with
        // it.
        if (offer.page != m_page) {
            m_page = offer.page;
            m_pTabs->SelectTab(m_page);
        }
    }
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        const bool shown = static_cast<int>(i) == m_page;
        if (m_pages[i])
            m_pages[i]->setVisible(shown);
        // Hidden pages get null. The diagram page keeps its image and ident through that, so
        // returning to it for the same airport loads nothing.
        if (m_pointPages[i])
            m_pointPages[i]->SetWaypoint(shown ? m_pWaypoint.get() : nullptr);
    }
    // The loop gives these last two pages no point, so they are told the airport here, and only
    // while shown.
    if (m_page == fullinfo::kDirectoryPages)
        m_pDirectory->SetAirport(m_pWaypoint.get());
    if (m_page == fullinfo::kFlightGuide)
        m_pFlightGuide->ShowAirport(m_pWaypoint ? m_pWaypoint->GetIdent() : kNoIdent);
}

void CInflightFullInfoDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_pWaypoint)
        return;
    // Text from 88 to 110 fits between the tabs, ending at 80, and the page, starting at 115, so
    // it shows beside every page.
    CInflightFullPage::DrawText(painter, 5, 88, 22, m_pWaypoint->GetName() + " (" + m_pWaypoint->GetIdent() + ")");
}

void CInflightFullInfoDlg::resizeEvent(QResizeEvent*)
{
    m_pTabs->setGeometry(0, 0, width(), kTabsHeight);
    for (QWidget* page : m_pages) {
        // A window lower than 115 gives a page height of 0, not a negative one.
        if (page)
            page->setGeometry(0, kPageTop, width(), std::max(0, height() - kPageTop));
    }
}
