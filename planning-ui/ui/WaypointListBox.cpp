/*
 * Lists waypoints as an icon followed by name and identifier. The box keeps a pointer to a list of
 * points, and FillRows makes one item per entry, so a row number is also an index into that list.
 * The delegate paints from the points themselves, fetched by row through GetWaypoint, and not from
 * the item's text. The list must therefore stay alive and in the same order while rows are shown,
 * and FillRows must run again after it changes.
 */
#include "WaypointListBox.h"

#include "AppGlobals.h"
#include "CoreList.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IconList.h"
#include "QtText.h"
#include "RouteListRows.h"
#include "Waypoint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The text stands right of the kind's icon.
constexpr int kTextLeft = 20;
constexpr int kTextRightMargin = 4;

// Used for both painting and measuring, so that the computed widths fit what is drawn.
QFont RowFont(bool selected)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    font.setWeight(selected ? QFont::ExtraBold : QFont::Normal);
    return font;
}

// Paints and measures the rows. The box is also its QObject parent and so deletes it.
class CWaypointRowDelegate : public QStyledItemDelegate {
public:
    explicit CWaypointRowDelegate(CWaypointListBox* box) : QStyledItemDelegate(box), m_pBox(box) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const CWaypoint* point = m_pBox->GetWaypoint(index.row());
        return {point ? CWaypointListBox::RowWidth(*point) : 0, CWaypointListBox::kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CWaypoint* point = m_pBox->GetWaypoint(index.row());
        // A row whose point is no longer in the list is left unpainted.
        if (!point)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QRect row = option.rect;
        // Font and pen are changed below; save and restore keep them from carrying over to the
        // next row.
        painter->save();
        painter->fillRect(row, selected ? option.palette.color(QPalette::Highlight) : QColor(Qt::white));
        const std::string icon = CRouteListRows::RowIcon(*point);
        // No icon is drawn when the icons are not loaded, the point has no icon name or no picture
        // is found. The text starts at the same place either way.
        if (const CGDImage* picture = g_pIcons && !icon.empty() ? g_pIcons->FindImage(icon) : nullptr)
            painter->drawImage(row.topLeft() + QPoint(2, 1), GDImageToQImage(*picture, picture->GetTransparentColor()));
        painter->setFont(RowFont(selected));
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        painter->drawText(row.adjusted(kTextLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          CWaypointListBox::RowText(*point));
        painter->restore();
    }

private:
    CWaypointListBox* m_pBox;
};

} // namespace

CWaypointListBox::CWaypointListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CWaypointRowDelegate(this));
    // Lets Qt skip measuring each row, which suits the common height. Widths do differ, so the
    // needed width comes from WidestRowWidth.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString CWaypointListBox::RowText(const CWaypoint& point)
{
    return ToQString(point.GetName() + " (" + point.GetIdent() + ")");
}

// A name 150 pixels wide in bold needs 20 + 150 + 4 = 174.
int CWaypointListBox::RowWidth(const CWaypoint& point)
{
    // A row may be selected, and then bold.
    return kTextLeft + QFontMetrics(RowFont(true)).horizontalAdvance(RowText(point)) + kTextRightMargin;
}

int CWaypointListBox::WidestRowWidth() const
{
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        if (const CWaypoint* point = GetWaypoint(row))
            widest = std::max(widest, RowWidth(*point));
    return widest;
}

void CWaypointListBox::FillRows()
{
    clear();
    // Without a list the box is just emptied.
    for (int i = 0; m_pList && i < m_pList->GetSize(); ++i)
        addItem(RowText(*GetWaypoint(i)));
}

// Gives null for a missing list or a row outside it, such as the -1 of no current row. The cast is
// unchecked: the list must hold only waypoints.
CWaypoint* CWaypointListBox::GetWaypoint(int row) const
{
    return m_pList && row >= 0 && row < m_pList->GetSize() ? static_cast<CWaypoint*>(m_pList->GetAt(row)) : nullptr;
}

// The selection is tested first because a row can stay current without being selected.
CWaypoint* CWaypointListBox::GetSelectedWaypoint() const
{
    return selectedItems().isEmpty() ? nullptr : GetWaypoint(currentRow());
}
