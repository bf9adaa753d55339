/*
 * Paints a waypoint's title, its fact rows and, for an airport, a diagram straight onto the
 * widget. Painting and scroll range both take the diagram's place from FactsExtent and
 * DiagramOrigin, so the range fits what is drawn. The range is worked out on resize, while
 * painting only shifts everything by the scroll position; the waypoint should therefore be set
 * before the page is first sized. Facts and diagram are fetched anew each time, and without a
 * waypoint the page is plain grey.
 */
#include "InfoCoreDlg.h"

#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "CommList.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "QtText.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"
#include "WaypointFacts.h"

#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <memory>

namespace {

constexpr int kLabelX = 10;
constexpr int kValueX = 140;
constexpr int kFirstRowY = 30;
constexpr int kRowPitch = 20;
constexpr int kDiagramMargin = 5;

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
    // The pointer is read once, so the null test and the later call use the same list.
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

QPoint CInfoCoreDlg::DiagramOrigin(int pageWidth, const QSize& diagram, int factsRight, int factsBottom)
{
    // On a page 600 wide, a diagram 300 wide would start at 600 - 5 - 300 = 295. Facts ending at
    // 290 leave the 5 pixel gap and it goes beside them; facts ending at 291 send it below.
    const int besideX = pageWidth - kDiagramMargin - diagram.width();
    if (besideX >= factsRight + kDiagramMargin)
        return {besideX, kDiagramMargin};
    // A diagram wider than the page would start at a negative x; it is held at the left margin, so
    // its right side is what gets cut off.
    return {std::max(kDiagramMargin, besideX), factsBottom + kDiagramMargin};
}

namespace {

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(24);
    return font;
}

CWaypointFacts FactsOf(const CWaypoint& point)
{
    return CWaypointFacts(point, {theAirportList.load(), theCommList.load(), theVORList.load(), theNDBList.load(),
                                  theWPTList.load()});
}

} // namespace

// Mirrors the offsets used in paintEvent, so a change to either belongs in both. It needs a
// waypoint. Six rows give a bottom edge of 30 + 20 * 6 = 150.
QPoint CInfoCoreDlg::FactsExtent() const
{
    const CWaypointFacts facts = FactsOf(*m_pWaypoint);
    const QFontMetrics rows(font());
    int right = 5 + QFontMetrics(TitleFont()).horizontalAdvance(ToQString(facts.GetTitle()));
    for (const SWaypointFact& row : facts.GetRows()) {
        right = std::max(right, kLabelX + rows.horizontalAdvance(ToQString(row.label)));
        right = std::max(right, kValueX + rows.horizontalAdvance(QString::fromLatin1(row.value)));
    }
    return {right, kFirstRowY + kRowPitch * static_cast<int>(facts.GetRows().size())};
}

void CInfoCoreDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    if (!m_pWaypoint)
        return;
    // A scroll value of 50 makes this -50, which moves title, rows and diagram up together.
    const int top = -m_pScroll->value();
    const QImage diagram = LoadDiagram();
    if (!diagram.isNull()) {
        const QPoint extent = FactsExtent();
        const QPoint at = DiagramOrigin(width() - m_pScroll->width(), diagram.size(), extent.x(), extent.y());
        painter.drawImage(at.x(), top + at.y(), diagram);
    }

    const CWaypointFacts facts = FactsOf(*m_pWaypoint);
    const QFont pageFont = painter.font();
    const QFont titleFont = TitleFont();
    painter.setFont(titleFont);
    // drawText places the baseline, so the ascent is added to make the given y the top of the
    // text.
    painter.drawText(QPoint(5, top + 5 + QFontMetrics(titleFont).ascent()), ToQString(facts.GetTitle()));
    painter.setFont(pageFont);
    const int ascent = QFontMetrics(pageFont).ascent();
    int y = top + kFirstRowY;
    for (const SWaypointFact& row : facts.GetRows()) {
        painter.drawText(QPoint(kLabelX, y + ascent), ToQString(row.label));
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
    int bottom = 0;
    if (!diagram.isNull()) {
        const QPoint extent = FactsExtent();
        // A diagram placed at y 155 and 500 high ends at 655; on a page 400 high the range becomes
        // 0 to 255.
        bottom = DiagramOrigin(width() - m_pScroll->sizeHint().width(), diagram.size(), extent.x(), extent.y()).y() +
                 diagram.height();
    }
    m_pScroll->setRange(0, std::max(0, bottom - height()));
    m_pScroll->setPageStep(std::max(1, height()));
    // Every resize returns the page to its top, as the diagram may have moved beside or below the
    // facts.
    m_pScroll->setValue(0);
    // A hidden bar still has its width left free, in painting as well as here, so showing it does
    // not move the diagram.
    m_pScroll->setVisible(m_pScroll->maximum() > 0);
}
