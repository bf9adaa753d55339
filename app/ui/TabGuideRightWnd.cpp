/*
 * Lays three child windows over the same rectangle and keeps exactly one of them visible. A
 * notification may change the mode flag, goes on to the directory pages, and then has the
 * visibility worked out again from that flag and the two global data lists. Data that has arrived
 * since is therefore noticed at the next notification.
 */
#include "TabGuideRightWnd.h"

#include "AFDBookList.h"
#include "BaseZuriraZaruvWnd.h"
#include "ChartGlobals.h"
#include "InfoAFDWnd.h"
#include "NoChartsWnd.h"
#include "NotifyCodes.h"
#include "ZuriraZaruvStateList.h"

#include <cstdint>

namespace {

bool HasBooks()
{
    const CAFDBookList* books = theAFDBookList.load();
    return books && books->GetSize() > 0;
}

bool HasDirectoryData()
{
    return g_pZuriraZaruvData && g_pZuriraZaruvData->GetSize() > 0;
}

} // namespace

CTabGuideRightWnd::CTabGuideRightWnd()
    : m_pPages(new CBaseZuriraZaruvWnd), m_pViewer(new CInfoAFDWnd(this)), m_pPlaceholder(new CNoChartsWnd(this))
{
    m_pPages->Create(this, 0);
    m_pPages->setObjectName(QStringLiteral("ZuriraZaruvPages"));
    m_pViewer->setObjectName(QStringLiteral("AFDWnd"));
    m_pViewer->hide();
    m_pPlaceholder->setObjectName(QStringLiteral("NoCharts"));
    m_pPlaceholder->SetProgramContent("NoZuriraZaruv.jpg", 540, "forward.php?id=238",
                                      "No airport directory is installed. Upgrade shows the data updates that add it.");
    m_pPlaceholder->hide();
    UpdateVisibility();
}

CTabGuideRightWnd::~CTabGuideRightWnd() = default;

int CTabGuideRightWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_PANEL_SHOW_AIRPORT:
    case NOTIFY_DIRECTORY_SEARCH:
    case NOTIFY_DIRECTORY_SHOW_AIRPORT:
        m_afdMode = false;
        break;
    case NOTIFY_PANEL_SHOW_AFD_ENTRY:
        // The pointer carries the number itself, not an address, so it is cast back and never
        // dereferenced.
        ShowAfdEntry(static_cast<int>(reinterpret_cast<std::intptr_t>(data)));
        break;
    default:
        break;
    }
    m_pPages->OnAppNotify(code, data);
    UpdateVisibility();
    return 0;
}

void CTabGuideRightWnd::ShowAfdEntry(int value)
{
    // The upper part is stored one higher than the index passed on: 65543 gives 65543 / 65536 - 1
    // = 0 and 65543 % 65536 = 7.
    m_pViewer->ShowBookEntry(value / 65536 - 1, value % 65536);
    m_afdMode = true;
}

void CTabGuideRightWnd::UpdateVisibility()
{
    const bool books = HasBooks();
    const bool directory = HasDirectoryData();
    // A missing list overwrites the stored choice. With both missing the second test wins and the
    // flag ends true, yet the viewer stays hidden because it also needs books.
    if (!books)
        m_afdMode = false;
    if (!directory)
        m_afdMode = true;
    // While the directory is still being read its pages say so.
    const bool neither = !books && !directory && g_pZuriraZaruvData;
    m_pPlaceholder->setVisible(neither);
    m_pViewer->setVisible(!neither && books && m_afdMode);
    m_pPages->setVisible(!neither && !(books && m_afdMode));
}

void CTabGuideRightWnd::resizeEvent(QResizeEvent* event)
{
    CSplitBaseWnd::resizeEvent(event);
    for (QWidget* child : {static_cast<QWidget*>(m_pPages), static_cast<QWidget*>(m_pViewer),
                           static_cast<QWidget*>(m_pPlaceholder)})
        child->setGeometry(rect());
}
