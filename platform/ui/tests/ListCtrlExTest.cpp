// The owner-drawn list cuts a text too wide for its column to the longest
// prefix that fits with "...", one character at least.

#include "ListCtrlEx.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

TEST(ListCtrlEx, TextsTooWideForTheirColumnEndInDots)
{
    // Every character 5 pixels wide, "..." 9.
    const auto measure = [](const std::string& text) { return text == "..." ? 9 : 5 * static_cast<int>(text.size()); };
    struct SCase {
        const char* text;
        int width, margin;
        const char* shown;
    };
    const SCase cases[] = {
        {"KSEA", 32, 12, "KSEA"},        // exactly the width less the margin
        {"KSEA", 31, 12, "KS..."},       // one pixel less: 2 x 5 + 12 + 9 = 31
        {"RENTON MUNI", 20, 12, "R..."},   // not even one character fits
        {"", 0, 12, ""},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CListCtrlEx::ShortenText(c.text, c.width, c.margin, measure), c.shown) << c.text << " " << c.width;
}

// A row is drawn from the first 259 characters of each text, so a text of
// any length costs no more to draw than one of that length.
TEST(ListCtrlEx, VeryLongTextsAreDrawnFromTheirFirst259Characters)
{
    std::size_t measured = 0;
    const auto measure = [&measured](const std::string& text) {
        measured += text.size();
        // Past this budget the row would take seconds to draw: answer "fits".
        return measured > 1000000 ? 0 : text == "..." ? 9 : 5 * static_cast<int>(text.size());
    };
    const std::string huge(100000, 'W');
    EXPECT_EQ(CListCtrlEx::ShortenText(huge, 50, 12, measure), "WWWWW...");
    EXPECT_LT(measured, 100000u);
    measured = 0;
    EXPECT_EQ(CListCtrlEx::ShortenText(std::string(300, 'A'), 2000, 4, measure), std::string(259, 'A'));
}

TEST(ListCtrlEx, SelectsWholeRows)
{
    CListCtrlEx list;
    EXPECT_TRUE(list.IsFullRowSelect());
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectRows);
    list.SetFullRowSelect(false);
    EXPECT_EQ(list.selectionBehavior(), QAbstractItemView::SelectItems);
}

// The list whose columns end well left of its right edge, with the
// region a selection change repaints in reach.
class CNarrowColumnsList : public CListCtrlEx {
public:
    using CListCtrlEx::visualRegionForSelection;

    explicit CNarrowColumnsList(QWidget* parent) : CListCtrlEx(parent)
    {
        setHeaderLabels({QStringLiteral("Airport"), QStringLiteral("Distance"), QStringLiteral("Runway")});
        header()->setStretchLastSection(false);
        for (int column = 0; column < 3; ++column)
            setColumnWidth(column, 50);
        new QTreeWidgetItem(this, {QStringLiteral("KRNT"), QStringLiteral("4.2"), QString()});
        new QTreeWidgetItem(this, {QStringLiteral("KBFI"), QStringLiteral("6.8"), QString()});
    }

    // The colour drawn in the row at x, and at the empty Runway cell.
    std::pair<QRgb, QRgb> RowColors(int row, int x)
    {
        const QImage shot = viewport()->grab().toImage();
        const int y = visualItemRect(topLevelItem(row)).center().y();
        return {shot.pixel(x, y), shot.pixel(header()->sectionPosition(2) + 25, y)};
    }
};

TEST(ListCtrlEx, ASelectedRowIsHighlightedToTheRightEdge)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new CNarrowColumnsList(&window);
    auto* elsewhere = new QLineEdit(&window);
    layout->addWidget(list);
    layout->addWidget(elsewhere);
    window.resize(400, 200);
    window.show();
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    const int nearRightEdge = list->viewport()->width() - 3;
    ASSERT_GT(nearRightEdge, 160);

    const auto [edge, emptyCell] = list->RowColors(0, nearRightEdge);
    EXPECT_EQ(edge, emptyCell) << "the highlight stops at the last column";
    EXPECT_NE(edge, list->RowColors(1, nearRightEdge).first) << "the row is drawn as the others";
    // With the focus elsewhere the row is drawn as the list draws it then.
    elsewhere->setFocus();
    const auto [unfocusedEdge, unfocusedCell] = list->RowColors(0, nearRightEdge);
    EXPECT_EQ(unfocusedEdge, unfocusedCell);

    // A change of selection repaints the rows to the right edge.
    QItemSelection first;
    first.select(list->model()->index(0, 0), list->model()->index(0, 2));
    EXPECT_TRUE(list->visualRegionForSelection(first).contains(
        QPoint(nearRightEdge, list->visualItemRect(list->topLevelItem(0)).center().y())));
}

} // namespace
