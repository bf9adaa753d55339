/*
 * Builds the five directory pages for the loaded data set, runs the searches and decides which
 * page is visible. Requests enter through OnAppNotify from the application and through
 * OnPageMessage from the pages; a search stores its hits in m_pResultsList, sets m_nPageState and
 * ends in UpdatePageVisibility, which does the showing and hiding. m_nNoData is the gate: it is 0
 * just when BuildPages has made the five pages, so the entry points that lead to a page test it
 * first. When the data set is announced, BuildPages deletes what it had made and starts again.
 */
#include "BaseZuriraZaruvWnd.h"

#include "AppGlobals.h"
#include "AppMessages.h"
#include "DirectoryPictures.h"
#include "FGAirspaceDlg.h"
#include "FGDialog1.h"
#include "FGOffFieldDlg.h"
#include "FGSearchDlg.h"
#include "FGSearchResultsDlg.h"
#include "FontList.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "SearchResultsList.h"
#include "TrimBlanks.h"
#include "ZuriraZaruvStateList.h"

#include <QLabel>
#include <QPainter>

namespace {

bool DataSetHasRegions()
{
    return g_pZuriraZaruvData && g_pZuriraZaruvData->GetSize() > 0;
}

} // namespace

CBaseZuriraZaruvWnd::CBaseZuriraZaruvWnd()
{
    BuildPages();
}

// Left to Qt, child widgets would be deleted in the base class destructor, when m_pResultsList is
// already gone; deleting them here keeps the list alive until the pages are.
CBaseZuriraZaruvWnd::~CBaseZuriraZaruvWnd()
{
    // The pages go before the airports they show.
    DestroyPages();
}

void CBaseZuriraZaruvWnd::DestroyPages()
{
    for (QWidget* child : std::initializer_list<QWidget*>{m_pAirport, m_pAirspace, m_pOffField, m_pSearch,
                                                          m_pResults, m_pNoData})
        delete child;
    // Cleared because BuildPages sets either the five pages or the label, and later code tests the
    // rest for null.
    m_pAirport = nullptr;
    m_pAirspace = nullptr;
    m_pOffField = nullptr;
    m_pSearch = nullptr;
    m_pResults = nullptr;
    m_pNoData = nullptr;
}

void CBaseZuriraZaruvWnd::BuildPages()
{
    DestroyPages();
    m_nNoData = DataSetHasRegions() ? 0 : 1;
    if (m_nNoData == 1) {
        m_pNoData = new QLabel(this);
        m_pNoData->setObjectName(QStringLiteral("NoCharts"));
        m_pNoData->setAlignment(Qt::AlignCenter);
        m_pNoData->setText(QStringLiteral("No airport directory data is installed."));
        m_pNoData->hide();
    } else {
        // The airport and airspace pages and their print share one set of pictures.
        auto pictures = std::make_shared<CDirectoryPictureSet>();
        // Generic, so that each member gets back its page's own type. The picture set and the sink
        // are in place before the window is created and its template loaded.
        const auto make = [&](auto* page, UINT id, const char* templateName, bool shown) {
            page->SetPictureSet(pictures);
            page->SetParentSink([this](UINT message, WPARAM wParam) { OnPageMessage(message, wParam); });
            page->Create(this, id);
            page->setVisible(shown);
            page->LoadTemplateBlock(templateName);
            return page;
        };
        m_pAirport = make(new CFGDialog1, 2001, "FGDialog1.htm", false);
        m_pAirspace = make(new CFGAirspaceDlg, 2002, "FGAirspaceDlg.htm", false);
        m_pOffField = make(new CFGOffFieldDlg, 2003, "FGOffFieldDlg.htm", false);
        m_pSearch = make(new CFGSearchDlg, 2004, "FGSearchDlg.htm", true);
        m_pResults = make(new CFGSearchResultsDlg, 2005, "FGSearchResultsDlg.htm", false);
        m_pSearch->BuildBlocks();
    }
    UpdatePageVisibility();
    RecalcLayout();
}

// The code alone fixes what data points to: an airport object, a C string or a std::string. A
// sender that pairs a code with another type breaks the cast.
int CBaseZuriraZaruvWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_DIRECTORY_DATA_LOADED:
        BuildPages();
        break;
    case NOTIFY_PANEL_SHOW_AIRPORT:
        ShowAirportObject(static_cast<CZuriraZaruvAirport*>(data));
        break;
    case NOTIFY_DIRECTORY_SEARCH:
        SearchText(static_cast<const char*>(data));
        break;
    case NOTIFY_DIRECTORY_SHOW_AIRPORT:
        // The map's and the route list's senders hand the identifier as a std::string.
        if (data)
            ShowAirport(*static_cast<const std::string*>(data));
        break;
    default:
        break;
    }
    return 0;
}

void CBaseZuriraZaruvWnd::UpdatePageVisibility()
{
    // The order must match PageState, as the index k is compared with m_nPageState: 2 is
    // AirportPage and picks m_pAirport.
    const QWidget* pages[] = {m_pSearch, m_pResults, m_pAirport, m_pAirspace, m_pOffField};
    for (int k = 0; k < 5; ++k)
        if (pages[k])
            const_cast<QWidget*>(pages[k])->setVisible(g_pZuriraZaruvData && m_nNoData == 0 && m_nPageState == k);
    // While the data set is still null the label stays hidden, so that it does not cover the
    // loading notice paintEvent draws.
    if (m_pNoData && g_pZuriraZaruvData)
        m_pNoData->setVisible(m_nNoData == 1);
    update();
}

void CBaseZuriraZaruvWnd::RecalcLayout()
{
    for (QWidget* child :
         std::initializer_list<QWidget*>{m_pNoData, m_pAirport, m_pAirspace, m_pOffField, m_pSearch, m_pResults})
        if (child)
            child->setGeometry(rect());
}

void CBaseZuriraZaruvWnd::resizeEvent(QResizeEvent* event)
{
    CSplitBaseWnd::resizeEvent(event);
    RecalcLayout();
}

void CBaseZuriraZaruvWnd::paintEvent(QPaintEvent*)
{
    if (g_pZuriraZaruvData)
        return;
    QPainter painter(this);
    if (g_pFonts)
        if (QFont* font = g_pFonts->GetFont(36, 800, "Arial", 0, 0, 0))
            painter.setFont(*font);
    painter.drawText(QRect(5, 5, width() - 5, height() - 5), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Vidavu Verev Data Still Loading"));
}

void CBaseZuriraZaruvWnd::ResetPages()
{
    if (m_pAirport)
        m_pAirport->ResetPage();
    if (m_pAirspace)
        m_pAirspace->ResetPage();
}

// Callers must have checked m_nNoData, as the three pages are used without a null test. The page
// state is only recorded here; the caller still has to run UpdatePageVisibility.
void CBaseZuriraZaruvWnd::HandToPages(CZuriraZaruvAirport* airport)
{
    m_pAirport->SetAirport(airport);
    m_pAirspace->SetAirport(airport);
    m_pOffField->SetAirport(airport);
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_DIRECTORY_AIRPORT_CHOSEN, airport);
    m_nPageState = AirportPage;
}

void CBaseZuriraZaruvWnd::ShowFound()
{
    // A null list counts as no hits, which is how blank input ends at the help text.
    const int hits = m_pResultsList ? m_pResultsList->GetSize() : 0;
    if (hits == 0) {
        m_pSearch->SetErrorMessage(g_strFGSearchHelp);
        m_nPageState = SearchPage;
        return;
    }
    m_pSearch->SetErrorMessage("");
    // Filled for a single hit too, so that the results page matches the list if the user turns to
    // it.
    m_pResults->ShowResults(*m_pResultsList);
    if (hits == 1)
        HandToPages(m_pResultsList->At(0));
    else
        m_nPageState = ResultsPage;
}

void CBaseZuriraZaruvWnd::SearchText(const std::string& text)
{
    if (m_nNoData == 1)
        return;
    ResetPages();
    m_nPageState = ResultsPage;
    m_pResultsList.reset();
    // Blanks typed around a name or an identifier are no part of it.
    const std::string wanted = TrimBlanks(text);
    // Text made of blanks only leaves the list null, so no search is run and ShowFound gives the
    // help text.
    if (!wanted.empty())
        m_pResultsList = SearchDirectoryByText(wanted);
    ShowFound();
    UpdatePageVisibility();
}

void CBaseZuriraZaruvWnd::OnSearchSubmitted()
{
    if (m_nNoData == 1)
        return;
    ResetPages();
    m_pResultsList.reset();
    if (m_pSearch->HasInput())
        m_pResultsList = m_pSearch->Search();
    ShowFound();
    UpdatePageVisibility();
}

// Unlike ShowFound, this takes the first hit even when the identifier matches several, and a miss
// stays on the results page instead of going back to the form.
void CBaseZuriraZaruvWnd::ShowAirport(const std::string& ident)
{
    if (!g_pZuriraZaruvData || m_nNoData == 1)
        return;
    ResetPages();
    m_nPageState = ResultsPage;
    m_pResultsList = SearchDirectoryByFields(ident, "", "", "");
    // Without a hit the results page shows the empty list, never the
    // previous search's rows.
    m_pResults->ShowResults(*m_pResultsList);
    if (m_pResultsList->GetSize() > 0)
        HandToPages(m_pResultsList->At(0));
    UpdatePageVisibility();
}

void CBaseZuriraZaruvWnd::OnResultChosen(int row)
{
    if (m_nNoData == 1 || !m_pResultsList || row < 0 || row >= m_pResultsList->GetSize())
        return;
    ResetPages();
    HandToPages(m_pResultsList->At(row));
    UpdatePageVisibility();
}

void CBaseZuriraZaruvWnd::ShowAirportObject(CZuriraZaruvAirport* airport)
{
    if (m_nNoData == 1 || !airport)
        return;
    HandToPages(airport);
    UpdatePageVisibility();
}

void CBaseZuriraZaruvWnd::OnPageMessage(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_FG_SEARCH:
        OnSearchSubmitted();
        break;
    case WM_FG_RESULT_CHOSEN:
        OnResultChosen(int(wParam));
        break;
    case WM_FG_SHOW_PAGE:
        // OffFieldPage is 4, the last state, so 0 to 4 are accepted and 5 leaves the page as it
        // is.
        if (m_nNoData == 0 && wParam <= OffFieldPage) {
            m_nPageState = int(wParam);
            UpdatePageVisibility();
        }
        break;
    default:
        break;
    }
}
