/*
 * Shows one scanned directory page in an image window under a toolbar, and keeps the book and page
 * numbers that pick it. SetAirport, ShowBookEntry and the toolbar buttons change these numbers,
 * and ShowPage then loads the picture, falling back to a drawn notice when there is none to show.
 * The book list is a global that may be null, so it is fetched again at use and ChosenBook checks
 * the stored book against it.
 */
#include "InfoAFDWnd.h"

#include "AFDBookList.h"
#include "ChartGlobals.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageWnd.h"
#include "RendererGlobals.h"
#include "ToolBarWnd.h"
#include "Waypoint.h"

#include <algorithm>

namespace {

struct SBrowserButton {
    int id;
    const char* image;
    const char* tooltip;
};

constexpr SBrowserButton kBrowserButtons[] = {
    {CInfoAFDWnd::kGoBack, "buttonbackward.png", "Go Back"},
    {CInfoAFDWnd::kGoForward, "buttonforward.png", "Go Forward"},
};

// The page, or null when it cannot be read.
std::unique_ptr<CGDImage> LoadBookPage(const CAFDBookList& books, int book, int page)
{
    try {
        return std::unique_ptr<CGDImage>(books.LoadPage(book, page));
    } catch (const CFileException&) {
        // Only file errors become a null page; another type of exception passes through to the
        // caller.
        return nullptr;
    }
}

std::unique_ptr<CGDImage> MakeNoDataImage()
{
    auto image = std::make_unique<CGDImage>(300, 50);
    image->FillAll(0xFFFFFF);
    image->DrawText("No AFD Data Available", {5, 5}, 0x000000, 20, false, -1);
    return image;
}

}  // namespace

CInfoAFDWnd::CInfoAFDWnd(QWidget* parent, const CWaypoint* airport)
    : QWidget(parent),
      m_pToolBar(new CToolBarWnd(FindIconImage("toolbarbackground.png"), this)),
      m_pImageWnd(new CGDImageWnd(this))
{
    m_pToolBar->setObjectName("ToolBarWnd");
    for (const SBrowserButton& button : kBrowserButtons)
        m_pToolBar->AddButton(FindIconImage(button.image), button.id, button.tooltip);
    m_pToolBar->SetClickHandler([this](int id) { OnToolBarButton(id); });
    m_pImageWnd->setObjectName("gdImage");
    m_pImageWnd->setFocusPolicy(Qt::TabFocus);
    SetAirport(airport);
}

CInfoAFDWnd::~CInfoAFDWnd()
{
    // The image window must not paint a page that is gone.
    delete m_pImageWnd;
}

void CInfoAFDWnd::SetAirport(const CWaypoint* airport)
{
    const CAFDBookList* books = theAFDBookList.load();
    if (airport) {
        if (!books)
            return;
        const std::string ident = airport->GetIdent();
        m_book = books->FindBookForAirport(ident);
        // The page number keeps its old value when no book is found; ChosenBook then yields -1, so
        // ShowPage does not use it.
        if (m_book != -1)
            m_page = books->FindAirportInBook(m_book, ident);
    }
    ShowPage();
}

void CInfoAFDWnd::ShowBookEntry(int book, int entry)
{
    m_book = book;
    // The entry number stands in as the page number unless the list gives a start page for it
    // below.
    m_page = entry;
    const CAFDBookList* books = theAFDBookList.load();
    if (books && ChosenBook() >= 0 && entry >= 0 && entry < books->GetBook(book).GetAirportCount()) {
        const int page = books->GetAirportPage(book, entry);
        if (page != -1)
            m_page = page;
    }
    ShowPage();
}

void CInfoAFDWnd::OnToolBarButton(int commandId)
{
    // Both turns stop at the ends: in a book of 10 pages, forward from page 9 stays at 9 and back
    // from page 0 stays at 0.
    if (ChosenBook() >= 0) {
        if (commandId == kGoBack)
            m_page = std::max(m_page - 1, 0);
        else if (commandId == kGoForward)
            m_page = std::min(m_page + 1, theAFDBookList.load()->GetPageCount(m_book) - 1);
    }
    ShowPage();
}

int CInfoAFDWnd::ChosenBook() const
{
    const CAFDBookList* books = theAFDBookList.load();
    return books && m_book >= 0 && m_book < books->GetSize() ? m_book : -1;
}

void CInfoAFDWnd::ShowPage()
{
    std::unique_ptr<CGDImage> image;
    if (ChosenBook() >= 0)
        image = LoadBookPage(*theAFDBookList.load(), m_book, m_page);
    if (!image)
        image = MakeNoDataImage();
    // The image window gets the new picture before the move frees the old one, so it is not left
    // holding a pointer to a deleted page.
    m_pImageWnd->SetImage(image.get(), CGDImageWnd::kKeepZoom);
    m_pPageImage = std::move(image);
}

void CInfoAFDWnd::resizeEvent(QResizeEvent*)
{
    m_pToolBar->setGeometry(0, 0, width(), kToolBarHeight);
    m_pImageWnd->setGeometry(0, kToolBarHeight, width(), std::max(height() - kToolBarHeight, 0));
}
