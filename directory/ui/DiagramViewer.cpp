/*
 * Keeps the original picture and shows a scaled copy of it in a label inside the scroll area,
 * remade whenever the picture or the zoom changes, or the window is resized in a fitted mode.
 */
#include "DiagramViewer.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

CDiagramViewer::CDiagramViewer(QWidget* parent) : QScrollArea(parent), m_pPicture(new QLabel)
{
    setObjectName(QStringLiteral("gdImage"));
    m_pPicture->setAlignment(Qt::AlignCenter);
    // The scroll area takes ownership of the label and leaves its size to Rescale.
    setWidget(m_pPicture);
    setAlignment(Qt::AlignCenter);
}

void CDiagramViewer::SetImage(const QImage& image)
{
    m_image = image;
    Rescale();
}

void CDiagramViewer::SetZoom(int zoom)
{
    m_nZoom = zoom;
    Rescale();
}

QSize CDiagramViewer::ShownSize() const
{
    if (m_image.isNull())
        return {};
    const QSize room = viewport()->size();
    const double w = m_image.width(), h = m_image.height();
    double scale = 1.0;
    // An 800 x 400 picture in a 400 x 300 viewport gives 400 x 200 for width or whole, 600 x 300
    // for height, and 400 x 200 at zoom 50.
    switch (m_nZoom) {
    case kFitWidth:
        scale = room.width() / w;
        break;
    case kFitHeight:
        scale = room.height() / h;
        break;
    case kFitWhole:
        scale = std::min(room.width() / w, room.height() / h);
        break;
    default:
        scale = m_nZoom / 100.0;
    }
    // At least one pixel each way, as a very flat picture or zoom 0 would otherwise truncate to
    // nothing.
    return {std::max(1, int(w * scale)), std::max(1, int(h * scale))};
}

void CDiagramViewer::Rescale()
{
    if (m_image.isNull()) {
        m_pPicture->clear();
        m_pPicture->resize(0, 0);
        return;
    }
    const QSize size = ShownSize();
    m_pPicture->setPixmap(QPixmap::fromImage(m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    m_pPicture->resize(size);
}

void CDiagramViewer::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (m_nZoom < 0)
        Rescale();
}
