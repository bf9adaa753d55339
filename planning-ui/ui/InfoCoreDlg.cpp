#include "InfoCoreDlg.h"

#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "CommList.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <QPainter>
#include <QScrollBar>

#include <memory>

namespace {

constexpr int kLabelX = 10;
constexpr int kValueX = 140;
constexpr int kFirstRowY = 30;
constexpr int kRowPitch = 20;

} // namespace

CInfoCoreDlg::CInfoCoreDlg(QWidget* parent) : QWidget(parent), m_pScroll(new QScrollBar(Qt::Vertical, this))
{
    setObjectName(QString::number(kTemplateId));
    m_pScroll->setSingleStep(25);
    m_pScroll->setPageStep(500);
    m_pScroll->setRange(0, 0);
    QObject::connect(m_pScroll, &QScrollBar::valueChanged, this, [this] { update(); });
}

QImage CInfoCoreDlg::LoadDiagram() const
{
    const CAptDiagramList* diagrams = theAptDiagramList.load();
    if (!m_pWaypoint || m_pWaypoint->GetType() != CWaypoint::kAirport || !diagrams)
        return {};
    try {
        const std::unique_ptr<CGDImage> image(diagrams->LoadDiagramImage(m_pWaypoint->GetIdent()));
        return image ? GDImageToQImage(*image) : QImage();
    } catch (const CFileException&) {
        // A damaged diagram file leaves the page without its picture.
        return {};
    }
}

void CInfoCoreDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    if (!m_pWaypoint)
        return;
    const int top = -m_pScroll->value();
    const QImage diagram = LoadDiagram();
    if (!diagram.isNull())
        painter.drawImage(width() - m_pScroll->width() - 5 - diagram.width(), top + 5, diagram);

    const CWaypointFacts facts(*m_pWaypoint,
                               {theAirportList.load(), theCommList.load(), theVORList.load(), theNDBList.load(),
                                theWPTList.load()});
    const QFont pageFont = painter.font();
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(24);
    painter.setFont(titleFont);
    painter.drawText(QPoint(5, top + 5 + QFontMetrics(titleFont).ascent()), QString::fromStdString(facts.GetTitle()));
    painter.setFont(pageFont);
    const int ascent = QFontMetrics(pageFont).ascent();
    int y = top + kFirstRowY;
    for (const SWaypointFact& row : facts.GetRows()) {
        painter.drawText(QPoint(kLabelX, y + ascent), QString::fromStdString(row.label));
        painter.drawText(QPoint(kValueX, y + ascent), QString::fromLatin1(row.value));
        y += kRowPitch;
    }
}

void CInfoCoreDlg::resizeEvent(QResizeEvent*)
{
    const int barWidth = m_pScroll->sizeHint().width();
    m_pScroll->setGeometry(width() - barWidth, 0, barWidth, height());
    UpdateScrollRange();
    update();
}

void CInfoCoreDlg::UpdateScrollRange()
{
    if (!m_pWaypoint)
        return;
    const QImage diagram = LoadDiagram();
    // The page scrolls only as far as the diagram reaches below it.
    m_pScroll->setRange(0, diagram.isNull() ? 0 : std::max(0, diagram.height() + 5 - height()));
    m_pScroll->setPageStep(std::max(1, height()));
    m_pScroll->setValue(0);
    m_pScroll->setVisible(m_pScroll->maximum() > 0);
}
