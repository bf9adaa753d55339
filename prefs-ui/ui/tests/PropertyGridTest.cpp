// The settings grid in a pane as narrow as the chart tab's side pane and in a
// wide dialog: every value box lies inside the grid, which never scrolls
// sideways; a typed-in value keeps the room for its longest entry; every
// row's name is shown whole, its value box clear of it.

#include "PropertyGridCtrl.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CMFCPropertyGridProperty> ChoiceRow(const std::string& name, unsigned id,
                                                    const std::vector<std::string>& options, bool typed)
{
    auto row = std::make_unique<CMFCPropertyGridProperty>(name, options.front(), "", id);
    for (const std::string& option : options)
        row->AddOption(option);
    row->AllowEdit(typed);
    return row;
}

TEST(PropertyGrid, EveryValueBoxLiesInsideTheGridWhichNeverScrollsSideways)
{
    CMFCPropertyGridProperty group("Weather Overlays", 1);
    group.AddSubItem(ChoiceRow("Winds Aloft Altitude", 21, {"Surface", "3000 MSL", "53000 MSL"}, true));
    group.AddSubItem(ChoiceRow("Weather Type", 22, {"None", "Temperatures", "Temp/Dew Point Spread"}, false));
    group.AddSubItem(ChoiceRow("Navigation Tool Tips", 62, {"On", "Off"}, false));
    group.AddSubItem(std::make_unique<CMFCPropertyGridProperty>("Route Line Transparency", 100, "", 66));
    group.Expand(true);

    // The side pane at the width it opens with, a little wider, and a dialog.
    for (const int widthPx : {155, 220, 600}) {
        SCOPED_TRACE(widthPx);
        CPropertyGridCtrl grid;
        grid.AddProperty(&group);
        grid.resize(widthPx, 400);
        grid.setAttribute(Qt::WA_DontShowOnScreen);
        grid.show();
        const auto* tree = grid.findChild<QTreeWidget*>();
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0);
        for (const unsigned id : {21u, 22u, 62u, 66u}) {
            const QWidget* box = grid.GetValueEditor(id);
            ASSERT_NE(box, nullptr);
            const QRect inViewport(box->parentWidget()->mapTo(tree->viewport(), box->geometry().topLeft()),
                                   box->size());
            EXPECT_TRUE(tree->viewport()->rect().contains(inViewport)) << id << " lies at " << inViewport.x() << "+"
                                                                        << inViewport.width() << " in "
                                                                        << tree->viewport()->width();
        }
        // A pilot tells the rows apart by their names.
        const QTreeWidgetItem* groupItem = tree->topLevelItem(0);
        for (int child = 0; child < groupItem->childCount(); ++child) {
            const QTreeWidgetItem* item = groupItem->child(child);
            const auto* row = static_cast<const CMFCPropertyGridProperty*>(item->data(0, Qt::UserRole).value<void*>());
            const QFontMetrics metrics(item->font(0));
            const QRect rowRect = tree->visualItemRect(item);
            const QRect name(rowRect.left(), rowRect.top(), metrics.horizontalAdvance(item->text(0)) + 6,
                             metrics.height());
            // Shortened only where the whole grid is too narrow for it.
            EXPECT_GE(tree->columnWidth(0), std::min(name.right(), tree->viewport()->width()))
                << item->text(0).toStdString() << " is cut";
            const QWidget* editor = grid.GetValueEditor(row->GetData());
            const QRect editorRect(editor->mapTo(tree->viewport(), QPoint(0, 0)), editor->size());
            EXPECT_FALSE(editorRect.intersects(name)) << item->text(0).toStdString() << " lies under its value";
            EXPECT_TRUE(rowRect.contains(editorRect)) << item->text(0).toStdString();
        }
        const auto* typed = qobject_cast<const QComboBox*>(grid.GetValueEditor(21));
        EXPECT_GE(typed->width(), typed->sizeHint().width());
        grid.hide();
    }
}

} // namespace
