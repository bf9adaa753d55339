/*
 * Lays out one or two panes around a draggable bar and carries data and events to them. Create
 * makes the bar and the hidden marker, and the Set...Pane methods fill the two slots through
 * SetPane. During a drag only the marker moves; the split position changes when the drag ends, and
 * RecalcLayout then places everything from it. Top and bottom panes share the slots of left and
 * right, with m_nTopBottom choosing the axis.
 */
#include "SplitWnd.h"

#include "AppMessages.h"
#include "SplitBar.h"
#include "SplitBaseWnd.h"
#include "SplitDialog.h"

#include <algorithm>

namespace {

constexpr int kBarHalf = 5;      // the bar spans the split position +- 5
constexpr int kMarkerHalf = 3;   // the drag marker is 6 pixels wide
constexpr int kEdgeMargin = 4;   // how near an edge a drag may put the bar

// Undoes the bar's 5000 offset. Going through the signed LPARAM keeps the sign of a sum that fell
// below zero.
int DragDelta(WPARAM wParam)
{
    return static_cast<int>(static_cast<LPARAM>(wParam)) - 5000;
}

} // namespace

CSplitWnd::CSplitWnd() = default;

CSplitWnd::~CSplitWnd()
{
    DestroyPanes();
}

void CSplitWnd::Create(QWidget* parent, const char* windowName, UINT id)
{
    setParent(parent);
    setObjectName(QString::fromLatin1(windowName));
    setProperty("controlId", id);
    // The bar's constructor reads the orientation back from this window, so it should be set by
    // now.
    m_pBar = new CSplitBar(this, true);
    m_pMarker = new CSplitBar(this, false);
    show();
}

void CSplitWnd::SetLeftPane(QWidget* pane, UINT id, int kind)
{
    SetPane(m_first, pane, id, kind);
}

void CSplitWnd::SetRightPane(QWidget* pane, UINT id, int kind)
{
    SetPane(m_second, pane, id, kind);
}

void CSplitWnd::SetTopPane(QWidget* pane, UINT id, int kind)
{
    // Installing the pane does no layout, so setting the orientation afterwards is early enough:
    // RecalcLayout passes it on to the bars.
    SetLeftPane(pane, id, kind);
    m_nTopBottom = 1;
}

void CSplitWnd::SetBottomPane(QWidget* pane, UINT id, int kind)
{
    SetRightPane(pane, id, kind);
    m_nTopBottom = 1;
}

void CSplitWnd::SetPane(SPane& pane, QWidget* window, UINT id, int kind)
{
    // Clearing the slot first ensures that at most one of dialog, ready and windowPane is set,
    // matching the new kind. A null window just leaves the slot empty.
    pane = SPane{};
    pane.window = window;
    if (!window)
        return;
    switch (kind) {
    case PANE_DIALOG:
        // The cast is unchecked: kind must match the real class of the window.
        pane.dialog = static_cast<CSplitDialog*>(window);
        pane.dialog->Create(id, this);
        break;
    case PANE_WINDOW:
        pane.windowPane = static_cast<CSplitBaseWnd*>(window);
        pane.windowPane->Create(this, id);
        break;
    default:
        pane.ready = window;
        break;
    }
    window->show();
    // Keeps the bar and the marker above the pane.
    window->lower();
}

void CSplitWnd::SetPaneRouteData(CEntireRouteList* route, CPendingList* pending)
{
    // Ready-made panes are their owner's to feed.
    for (const SPane* pane : {&m_first, &m_second}) {
        if (pane->dialog)
            pane->dialog->SetRouteData(route, pending);
        if (pane->windowPane)
            pane->windowPane->SetRouteData(route, pending);
    }
}

void CSplitWnd::NotifyPanes(int code, void* data)
{
    // A pane may end the panel while it handles an event, so each pane is
    // looked at afresh.
    for (const SPane* pane : {&m_first, &m_second})
        if (pane->window && pane->dialog)
            pane->dialog->OnAppNotify(code, data);
    for (const SPane* pane : {&m_first, &m_second})
        if (pane->window && pane->windowPane)
            pane->windowPane->OnAppNotify(code, data);
}

void CSplitWnd::SetSplitPosition(int position)
{
    m_nSplitPosition = position;
    RecalcLayout();
}

int CSplitWnd::OnSplitterMessage(UINT message, WPARAM wParam)
{
    // No marker exists before Create or after DestroyPanes.
    if (!m_pMarker)
        return 0;
    // The start message carries 0 rather than 5000 plus a distance, so it must not be decoded.
    // With the bar at 160, a parameter of 4970 means -30 and gives 190.
    const int p = m_nSplitPosition - (message == WM_SPLITTER_SHOW ? 0 : DragDelta(wParam));
    switch (message) {
    case WM_SPLITTER_SHOW:
    case WM_SPLITTER_MOVE:
        if (m_nTopBottom)
            m_pMarker->setGeometry(0, p - kMarkerHalf, width(), 2 * kMarkerHalf);
        else
            m_pMarker->setGeometry(p - kMarkerHalf, 0, 2 * kMarkerHalf, height());
        m_pMarker->show();
        m_pMarker->raise();
        break;
    case WM_SPLITTER_END: {
        m_pMarker->hide();
        const int limit = (m_nTopBottom ? height() : width()) - kEdgeMargin;
        // In a window 400 wide the limit is 396, so 500 becomes 396 and 1 becomes 4. The upper
        // limit is applied last and wins in a window too small for both margins.
        m_nSplitPosition = std::min(std::max(p, kEdgeMargin), limit);
        RecalcLayout();
        m_pBar->update();
        break;
    }
    default:
        break;
    }
    return 0;
}

void CSplitWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_first.window)
        RecalcLayout();
}

void CSplitWnd::RecalcLayout()
{
    const QRect client = rect();
    const int p = m_nSplitPosition;
    // Either bar may still be null here, since a layout can be asked for before Create.
    for (CSplitBar* bar : {m_pBar, m_pMarker})
        if (bar)
            bar->SyncOrientation();
    // Without a second pane there is nothing to divide: the first takes the whole client area.
    if (!m_second.window) {
        if (m_pBar)
            m_pBar->hide();
        if (m_first.window)
            m_first.window->setGeometry(client);
        return;
    }
    QRect first = client;
    QRect second = client;
    QRect bar = client;
    // QRect edges are inclusive: an edge at e leaves the last pixel at e - 1.
    if (m_nTopBottom) {
        // For a split position of 160 the first pane ends at pixel 154, the bar covers 155 to 164
        // and the second pane starts at 165.
        first.setBottom(p - kBarHalf - 1);
        second.setTop(p + kBarHalf);
        bar.setTop(p - kBarHalf);
        bar.setBottom(p + kBarHalf - 1);
    } else {
        first.setRight(p - kBarHalf - 1);
        second.setLeft(p + kBarHalf);
        bar.setLeft(p - kBarHalf);
        bar.setRight(p + kBarHalf - 1);
    }
    if (m_first.window)
        m_first.window->setGeometry(first);
    m_second.window->setGeometry(second);
    if (m_pBar) {
        m_pBar->setGeometry(bar);
        m_pBar->show();
    }
}

void CSplitWnd::DestroyPanes()
{
    for (SPane* pane : {&m_first, &m_second}) {
        // The QPointer is null if the pane was already destroyed, which makes the delete harmless.
        // Ready-made panes are not reparented by SetPane, so Qt's deletion of children might not
        // reach them.
        delete pane->window.data();
        *pane = SPane{};
    }
    delete m_pBar;
    delete m_pMarker;
    m_pBar = nullptr;
    m_pMarker = nullptr;
}
