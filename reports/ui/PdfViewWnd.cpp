#include "PdfViewWnd.h"

#include <QBuffer>
#include <QFile>
#include <QPdfDocument>
#include <QPdfView>

CPdfViewWnd::CPdfViewWnd(QWidget* parent)
    : QWidget(parent), m_pBytes(new QBuffer(this)), m_pDocument(new QPdfDocument(this)), m_pView(new QPdfView(this))
{
    m_pView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_pView->setDocument(m_pDocument);
}

void CPdfViewWnd::ShowFile(const std::string& path)
{
    m_strPath = path;
    m_pDocument->close();
    m_pBytes->close();
    QFile file(QString::fromStdString(path));
    if (path.empty() || !file.open(QIODevice::ReadOnly))
        return;
    // The document reads from its own copy of the bytes, never from the file.
    m_pBytes->setData(file.readAll());
    m_pBytes->open(QIODevice::ReadOnly);
    m_pDocument->load(m_pBytes);
}

int CPdfViewWnd::GetPageCount() const
{
    return m_pDocument->status() == QPdfDocument::Status::Ready ? m_pDocument->pageCount() : 0;
}

void CPdfViewWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pView->setGeometry(rect());
}
