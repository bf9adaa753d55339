#include "PdfViewWnd.h"

#include "FreeMemoryGiveBack.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QHideEvent>
#include <QPdfDocument>
#include <QPageLayout>
#include <QPainter>
#include <QPdfView>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace {

// Pages go to the printer as pictures of this resolution at most: finer than
// any report's drawing, and a letter page at a printer's 1200 dpi would take
// half a gigabyte.
constexpr int kMaxPrintDpi = 300;
constexpr double kPointsPerInch = 72.0;
// While a window edge is dragged the sizes come many a second; a pause this
// long ends the drag.
constexpr int kResizeSettleMs = 200;

// The view's drawing thread reads the document, and through it the bytes,
// until the view lets go of it: letting go waits for the page being drawn.
void ReleaseDocument(QPdfView* view)
{
    view->setDocument(nullptr);
}

} // namespace

CPdfViewWnd::CPdfViewWnd(QWidget* parent)
    : QWidget(parent), m_pBytes(new QBuffer(this)), m_pDocument(new QPdfDocument(this)), m_pView(new QPdfView(this)),
      m_pResizeSettle(new QTimer(this))
{
    m_pView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_pView->setDocument(m_pDocument);
    m_pResizeSettle->setSingleShot(true);
    m_pResizeSettle->setInterval(kResizeSettleMs);
    connect(m_pResizeSettle, &QTimer::timeout, this, [this] { OnResizeSettled(); });
}

CPdfViewWnd::~CPdfViewWnd()
{
    // Children go in the order they were made: the bytes and the document
    // before the view, whose thread may still be drawing from them.
    ReleaseDocument(m_pView);
}

void CPdfViewWnd::ShowFile(const std::string& path)
{
    m_strPath = path;
    // A view that drew, or is drawing, the old file's pages would show them
    // over the new file's: its page pictures outlive a reload.
    ReplaceView();
    m_pDocument->close();
    m_pBytes->close();
    QFile file(QString::fromStdString(path));
    if (!path.empty() && file.open(QIODevice::ReadOnly)) {
        // The document reads from its own copy of the bytes, never from the file.
        m_pBytes->setData(file.readAll());
        m_pBytes->open(QIODevice::ReadOnly);
        m_pDocument->load(m_pBytes);
    }
    ShowDocument({});
}

int CPdfViewWnd::GetPageCount() const
{
    return m_pDocument->status() == QPdfDocument::Status::Ready ? m_pDocument->pageCount() : 0;
}

bool CPdfViewWnd::Print(QPrinter& printer) const
{
    const int pages = GetPageCount();
    if (pages == 0)
        return false;
    const int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), pages) - 1 : 0;
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) - 1 : pages - 1;
    const int dpi = std::min(printer.resolution(), kMaxPrintDpi);
    QPainter painter;
    for (int page = first; page <= last; ++page) {
        const QSizeF points = m_pDocument->pagePointSize(page);
        printer.setPageOrientation(points.width() > points.height() ? QPageLayout::Landscape
                                                                     : QPageLayout::Portrait);
        if (page == first ? !painter.begin(&printer) : !printer.newPage())
            return false;
        const QSize pixels = (points * dpi / kPointsPerInch).toSize();
        if (pixels.isEmpty())
            continue;
        // The page's own background is transparent: paper white beneath it.
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter onto(&picture);
            onto.drawImage(0, 0, m_pDocument->render(page, pixels));
        }
        const QRect paper(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
        const QSize fitted = pixels.scaled(paper.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint((paper.width() - fitted.width()) / 2, (paper.height() - fitted.height()) / 2),
                                fitted),
                          picture);
    }
    return painter.end();
}

void CPdfViewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pView->setGeometry(rect());
    // Pages asked for at a size passed through may be drawn after the view
    // came to this one, and it shows them, scaled, until they are asked for
    // again.
    if (isVisible() && m_pView->document())
        m_pResizeSettle->start();
}

void CPdfViewWnd::OnResizeSettled()
{
    if (!isVisible() || !m_pView->document())
        return;
    const QPoint scroll = GetScroll();
    ReplaceView();
    ShowDocument(scroll);
}

void CPdfViewWnd::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A minimised window comes back as it was left.
    if (event->spontaneous() || !m_pView->document())
        return;
    m_hiddenScroll = GetScroll();
    // The drawn pages go now; the fresh view comes when shown again, since
    // no widget may be made while the window holding this one is deleted.
    m_pResizeSettle->stop();
    ReleaseDocument(m_pView);
    // The tab shown in its place may build nothing that would give back
    // what the pages held (some 8 MB of the heap for a report).
    GiveBackFreeMemorySoon();
}

void CPdfViewWnd::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_pView->document())
        return;
    // The hidden view still takes in pages that were being drawn.
    ReplaceView();
    ShowDocument(m_hiddenScroll);
}

void CPdfViewWnd::ShowDocument(QPoint scroll)
{
    m_pView->setDocument(m_pDocument);
    // The view shows or hides its scroll bars by a queued call. A page asked
    // for before it comes would be drawn for the other width and kept,
    // scaled to this one.
    QCoreApplication::sendPostedEvents(m_pView, QEvent::MetaCall);
    m_pView->horizontalScrollBar()->setValue(scroll.x());
    m_pView->verticalScrollBar()->setValue(scroll.y());
}

QPoint CPdfViewWnd::GetScroll() const
{
    return {m_pView->horizontalScrollBar()->value(), m_pView->verticalScrollBar()->value()};
}

void CPdfViewWnd::ReplaceView()
{
    // A fresh view holds no page of a size passed through.
    m_pResizeSettle->stop();
    auto* fresh = new QPdfView(this);
    fresh->setPageMode(m_pView->pageMode());
    fresh->setZoomMode(m_pView->zoomMode());
    fresh->setZoomFactor(m_pView->zoomFactor());
    fresh->setGeometry(rect());
    const bool focused = m_pView->hasFocus();
    ReleaseDocument(m_pView);
    m_pView->hide();
    // Not deleted at once: the old view may be the one whose event led here.
    m_pView->deleteLater();
    m_pView = fresh;
    fresh->show();
    if (focused)
        fresh->setFocus();
}
