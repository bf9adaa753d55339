#include "WaypointListBox.h"

#include "AppGlobals.h"
#include "CoreList.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "IconList.h"
#include "QtText.h"
#include "RouteListRows.h"
#include "Waypoint.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class CWaypointRowDelegate : public QStyledItemDelegate {
public:
    explicit CWaypointRowDelegate(CWaypointListBox* box) : QStyledItemDelegate(box), m_pBox(box) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {0, CWaypointListBox::kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const CWaypoint* point = m_pBox->GetWaypoint(index.row());
        if (!point)
            return;
        const bool selected = option.state & QStyle::State_Selected;
        const QRect row = option.rect;
        painter->save();
        painter->fillRect(row, selected ? option.palette.color(QPalette::Highlight) : QColor(Qt::white));
        const std::string icon = CRouteListRows::RowIcon(*point);
        if (const CGDImage* picture = g_pIcons && !icon.empty() ? g_pIcons->FindImage(icon) : nullptr)
            painter->drawImage(row.topLeft() + QPoint(2, 1), GDImageToQImage(*picture, picture->GetTransparentColor()));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(15);
        font.setWeight(selected ? QFont::ExtraBold : QFont::Normal);
        painter->setFont(font);
        painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        painter->drawText(row.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, CWaypointListBox::RowText(*point));
        painter->restore();
    }

private:
    CWaypointListBox* m_pBox;
};

} // namespace

CWaypointListBox::CWaypointListBox(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new CWaypointRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString CWaypointListBox::RowText(const CWaypoint& point)
{
    return ToQString(point.GetName() + " (" + point.GetIdent() + ")");
}

void CWaypointListBox::FillRows()
{
    clear();
    for (int i = 0; m_pList && i < m_pList->GetSize(); ++i)
        addItem(RowText(*GetWaypoint(i)));
}

CWaypoint* CWaypointListBox::GetWaypoint(int row) const
{
    return m_pList && row >= 0 && row < m_pList->GetSize() ? static_cast<CWaypoint*>(m_pList->GetAt(row)) : nullptr;
}

CWaypoint* CWaypointListBox::GetSelectedWaypoint() const
{
    return selectedItems().isEmpty() ? nullptr : GetWaypoint(currentRow());
}
