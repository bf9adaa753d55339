/*
 * Finds texts in a window that have less room than they need, and lets a test fail on them. A
 * finder walks the window's descendants, sends each shown control to the check for its kind, and
 * gathers one line of report per cut text. Most checks compare widths from font metrics and style
 * with the room the control has; lists and the open lists of narrow choice boxes are painted into
 * an image instead, since their delegates decide how they look. Sizes are read as they stand, so
 * the window must be laid out first, which the test helper does by showing it off screen.
 */
#include "CutTexts.h"

#include "CutTableTexts.h"
#include "ListCtrlEx.h"
#include "NarrowChoiceBox.h"
#include "QtText.h"
#include "ReadableTitle.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The text a control shows for its own, without the ampersands that mark
// its mnemonic.
QString WithoutMnemonic(const QString& text)
{
    // The doubled ampersand stands for a real one, so it is set aside as a control character
    // before the single ones are removed: "Save && &Close" becomes "Save & Close".
    QString shown = text;
    shown.replace(QStringLiteral("&&"), QChar(0x1));
    shown.remove(QChar('&'));
    shown.replace(QChar(0x1), QChar('&'));
    return shown;
}

// Accepts three dots or the single ellipsis character, at either end of the text but not in its
// middle. The tip only has to be non-empty; it is not compared with the text.
bool ShortenedWithTip(const QString& shown, const QString& tip)
{
    const auto marked = [&shown](const QString& ellipsis) {
        return shown.startsWith(ellipsis) || shown.endsWith(ellipsis);
    };
    return !tip.isEmpty() && (marked(QStringLiteral("...")) || marked(QString(QChar(0x2026))));
}

// The width of the text's widest line.
int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    // No flag asks for a single line, so line breaks in the text count and the rectangle is as
    // wide as the longest line.
    return metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text).width();
}

// Serves one search: the checks append to a shared list, which Find hands over at its end.
class CCutTextFinder {
public:
    explicit CCutTextFinder(QWidget& window) : m_window(window) {}

    std::vector<std::string> Find()
    {
        CheckTitle(m_window);
        // The search is recursive, so controls inside a child window turn up here themselves; for
        // the child window as such only the title is checked.
        for (QWidget* control : m_window.findChildren<QWidget*>()) {
            // The tool windows it shows with it.
            if (control->isWindow()) {
                if (control->isVisible())
                    CheckTitle(*control);
                continue;
            }
            // Asks whether the control would show if the window did, so a control on a page that
            // is not the current one is skipped.
            if (!control->isVisibleTo(&m_window))
                continue;
            // The first matching kind wins, and a control of no kind named here, such as a line
            // edit, is passed over.
            if (auto* label = qobject_cast<QLabel*>(control))
                CheckLabel(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                CheckButton(*button);
            else if (auto* group = qobject_cast<QGroupBox*>(control))
                CheckGroup(*group);
            else if (auto* tabs = qobject_cast<QTabBar*>(control))
                CheckTabs(*tabs);
            else if (auto* choices = qobject_cast<QComboBox*>(control))
                CheckChoices(*choices);
            else if (auto* table = qobject_cast<QTableWidget*>(control))
                for (const std::string& text : CutTableTexts(*table))
                    m_cut.push_back(Where(*table) + text);
            else if (auto* tree = qobject_cast<QTreeWidget*>(control))
                CheckTree(*tree);
            else if (auto* list = qobject_cast<QListView*>(control))
                CheckList(*list);
        }
        // A member is not moved on return by itself. The move leaves the finder's list empty, so a
        // finder is good for one call.
        return std::move(m_cut);
    }

private:
    // Begins each report with the control's class and, if it has one, its object name: a label
    // named "speed" gives "QLabel speed: ".
    std::string Where(const QWidget& control) const
    {
        std::string where = control.metaObject()->className();
        if (!control.objectName().isEmpty())
            where += " " + FromQString(control.objectName());
        return where + ": ";
    }

    // A report reads like: QLabel speed: "Ground speed" needs 120 px, has 90. The list of texts
    // left cut is matched against pieces of this line, so changing its wording can break those
    // entries. The two numbers are heights where a label is too low.
    void Cut(const QWidget& control, const QString& text, int neededPx, int hasPx)
    {
        m_cut.push_back(Where(control) + '"' + FromQString(text) + "\" needs " + std::to_string(neededPx)
                        + " px, has " + std::to_string(hasPx));
    }

    // A window manager cuts a title its bar has no room for.
    void CheckTitle(const QWidget& window)
    {
        // Frameless windows, popups, tool tips and splash screens have no title bar, so a title
        // set on them is never drawn there.
        const Qt::WindowType type = window.windowType();
        if (window.windowTitle().isEmpty() || (window.windowFlags() & Qt::FramelessWindowHint)
            || type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
            return;
        if (TitleBarWidth(window) > window.width())
            Cut(window, window.windowTitle(), TitleBarWidth(window), window.width());
    }

    void CheckLabel(const QLabel& label)
    {
        if (label.text().isEmpty() || ShortenedWithTip(label.text(), label.toolTip()))
            return;
        // A wrapped label adapts to its width, so only its height can fall short: at its present
        // width it may need 48 px for three lines and have 32.
        if (label.wordWrap()) {
            const int neededPx = label.heightForWidth(label.width());
            if (neededPx > label.height())
                Cut(label, label.text(), neededPx, label.height());
            return;
        }
        // The size hint takes in the label's own margins and frame as well as the text. Width is
        // tried first, so a label short both ways is reported once, with its widths.
        const QSize needed = label.sizeHint();
        if (needed.width() > label.width())
            Cut(label, label.text(), needed.width(), label.width());
        else if (needed.height() > label.height())
            Cut(label, label.text(), needed.height(), label.height());
    }

    void CheckButton(const QAbstractButton& button)
    {
        const QString text = WithoutMnemonic(button.text());
        if (text.isEmpty() || ShortenedWithTip(text, button.toolTip()))
            return;
        int neededPx = WidestLine(button.fontMetrics(), text);
        // An icon takes its width and 4 px more: a text of 60 px beside a 16 px icon needs 80.
        if (!button.icon().isNull())
            neededPx += button.iconSize().width() + 4;
        // The option is filled by hand because the buttons' own initStyleOption is protected.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = text;
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        // A check box or radio button loses room to its indicator, so the style is asked for the
        // part that holds the text. Tool buttons that show text are measured as push buttons;
        // those showing only an icon draw no text and are left out.
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(&button))
            contents = QStyle::SE_RadioButtonContents;
        else if (const auto* tool = qobject_cast<const QToolButton*>(&button);
                 tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        const int hasPx = button.style()->subElementRect(contents, &option, &button).width();
        if (neededPx > hasPx)
            Cut(button, text, neededPx, hasPx);
    }

    void CheckGroup(const QGroupBox& group)
    {
        const QString title = WithoutMnemonic(group.title());
        if (title.isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = title;
        // The check box must be named among the parts, or the style would place the title as if
        // there were none and the room would come out too large.
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        if (group.isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        const int neededPx = group.fontMetrics().horizontalAdvance(title);
        // Room runs from where the title starts to the box's right edge, not over the label
        // rectangle's own width, which a style may fit to the title. In a box 150 px wide with the
        // title starting at 9, it is 141.
        const int hasPx = group.width() - label.left();
        if (neededPx > hasPx)
            Cut(group, title, neededPx, hasPx);
    }

    void CheckTabs(const QTabBar& tabs)
    {
        const int paddingPx = tabs.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &tabs);
        for (int tab = 0; tab < tabs.count(); ++tab) {
            const QString text = WithoutMnemonic(tabs.tabText(tab));
            // Any tip excuses a tab, whatever the tip says.
            if (text.isEmpty() || !tabs.tabToolTip(tab).isEmpty())
                continue;
            // A text of 50 px with 24 px of padding needs 74. A tab 80 px wide that starts at 240
            // in a 300 px bar has only 60 of them in view, so it is cut, unless the bar has scroll
            // buttons and the full 80 count.
            int neededPx = tabs.fontMetrics().horizontalAdvance(text) + paddingPx;
            if (!tabs.tabIcon(tab).isNull())
                neededPx += tabs.iconSize().width() + 4;
            // Tabs past a scrolling bar's edge are scrolled to, not cut.
            const int hasPx = tabs.usesScrollButtons()
                                  ? tabs.tabRect(tab).width()
                                  : std::min(tabs.tabRect(tab).width(), tabs.width() - tabs.tabRect(tab).left());
            if (neededPx > hasPx)
                Cut(tabs, text, neededPx, hasPx);
        }
    }

    // Any entry may be the one chosen, and the box then shows it. A box for
    // a narrow column may show it shortened, with the chosen text whole in
    // its tip, and its open list must show every entry whole.
    void CheckChoices(const QComboBox& choices)
    {
        QStyleOptionComboBox option;
        option.initFrom(&choices);
        option.editable = choices.isEditable();
        option.frame = choices.hasFrame();
        const QRect field =
            choices.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &choices);
        // Null for an ordinary box, which then has to show each entry whole in its edit field and
        // whose open list is not checked.
        const auto* narrow = dynamic_cast<const CNarrowChoiceBox*>(&choices);
        // The tip belongs to the entry chosen now, yet it decides for every entry: a box whose tip
        // follows the choice is taken to do so for the others too.
        const bool tipIsTheChoice = choices.toolTip() == choices.currentText();
        const QAbstractItemView& openList = *choices.view();
        // The open list is at least as wide as the box, less its frame on both sides, and less a
        // scroll bar when there are more entries than it shows at once. A box of 80 px with a list
        // minimum of 120, a frame of 1 and a bar of 14 leaves 104.
        int openListPx = std::max(choices.width(), openList.minimumWidth()) - 2 * openList.frameWidth();
        if (choices.count() > choices.maxVisibleItems())
            openListPx -= choices.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &openList);
        for (int entry = 0; entry < choices.count(); ++entry) {
            const QString text = choices.itemText(entry);
            int neededPx = choices.fontMetrics().horizontalAdvance(text);
            if (!choices.itemIcon(entry).isNull())
                neededPx += choices.iconSize().width() + 4;
            // The open list is judged by painting, so the needed width in this report is only the
            // font's estimate and need not exceed the room beside it. An entry that fails here is
            // not tested against the box as well.
            if (narrow && !DrawnWholeInOpenList(choices, entry, openListPx))
                Cut(openList, text, neededPx, openListPx);
            else if (neededPx > field.width()
                     && !(narrow && tipIsTheChoice && ShortenedWithTip(narrow->ShownText(text), text)))
                Cut(choices, text, neededPx, field.width());
        }
    }

    // The open list's item painter draws the entry in the room it has as it
    // draws it with all the room it could want, where it is not shortened.
    static bool DrawnWholeInOpenList(const QComboBox& choices, int entry, int roomPx)
    {
        const QAbstractItemView& list = *choices.view();
        const QModelIndex index = choices.model()->index(entry, choices.modelColumn(), choices.rootModelIndex());
        // The font's height is the floor, so the strip has rows to compare even if the size hint
        // gives none.
        const int heightPx = std::max(list.sizeHintForIndex(index).height(), list.fontMetrics().height());
        // Both drawings are cropped to the room before they are compared, so the extra background
        // of the wide one does not count. With 104 px of room, an entry needing 130 ends in an
        // ellipsis in the first drawing and runs on in the second, so the two differ.
        const auto drawn = [&](int givenPx) {
            return PaintedEntry(list, index, givenPx, heightPx, list.textElideMode(), false).copy(0, 0, roomPx, heightPx);
        };
        return drawn(roomPx) == drawn(kStripPx);
    }

    // The header's texts, each within its section and the view's edge.
    void CheckHeader(const QAbstractItemView& view, const QHeaderView& header)
    {
        if (header.isHidden() || !view.model())
            return;
        const int marginPx = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const QFontMetrics metrics(header.font());
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section))
                continue;
            const QString text = view.model()->headerData(section, header.orientation()).toString();
            if (view.model()->headerData(section, header.orientation(), Qt::ToolTipRole).toString() == text)
                continue;   // shortened, and whole in its tip
            const QRect drawn = metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
            int neededPx = drawn.width() + 2 * marginPx;
            // Only the section sorted by carries the arrow, which takes its own width and one more
            // margin: a text of 50 px with margins of 4 needs 58, and 72 with an arrow of 10.
            if (header.isSortIndicatorShown() && header.sortIndicatorSection() == section)
                neededPx += header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + marginPx;
            const int left = header.sectionViewportPosition(section);
            const int hasPx = ReachedByScrolling(view, header.sectionSize(section))
                                  ? header.sectionSize(section)
                                  : std::min(header.sectionSize(section), header.width() - left);
            // A text too tall for the header is reported too, but still with its widths.
            if (neededPx > hasPx || drawn.height() > header.height())
                Cut(header, text, neededPx, hasPx);
        }
    }

    void CheckTree(const QTreeWidget& tree)
    {
        CheckHeader(tree, *tree.header());
        // Null for a plain tree. A tree of this class is judged by its own shortening rule, not by
        // the sum of margin, indent and icon used for the others.
        const auto* shortening = dynamic_cast<const CListCtrlEx*>(&tree);
        const int marginPx = 2 * (tree.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &tree) + 1);
        // Items still to visit, each with the number of indents before its text. Top items start
        // at 1 when the tree draws branch marks for them, because that mark takes up an indent.
        // The last one added is visited first, so reports do not follow the order on screen.
        std::vector<std::pair<const QTreeWidgetItem*, int>> items;
        for (int top = 0; top < tree.topLevelItemCount(); ++top)
            items.emplace_back(tree.topLevelItem(top), tree.rootIsDecorated() ? 1 : 0);
        while (!items.empty()) {
            const auto [item, depth] = items.back();
            items.pop_back();
            // Children are added whether or not the branch is open, so texts the user sees only
            // after opening it are measured as well.
            for (int child = 0; child < item->childCount(); ++child)
                items.emplace_back(item->child(child), depth + 1);
            for (int column = 0; column < tree.columnCount(); ++column) {
                if (tree.isColumnHidden(column) || item->text(column).isEmpty()
                    || item->toolTip(column) == item->text(column))
                    continue;
                const QString text = item->text(column);
                const QFontMetrics metrics(item->font(column));
                const int left = tree.header()->sectionViewportPosition(column);
                // A spanned item draws its first text across all columns, so its room ends at the
                // viewport's edge and not at the column's.
                const bool spanned = column == 0 && item->isFirstColumnSpanned();
                const int hasPx = spanned ? tree.viewport()->width() - left
                                  : ReachedByScrolling(tree, tree.columnWidth(column))
                                      ? tree.columnWidth(column)
                                      : std::min(tree.columnWidth(column), tree.viewport()->width() - left);
                if (shortening) {
                    const int margin = column == 0 ? CListCtrlEx::kFirstColumnMargin : CListCtrlEx::kColumnMargin;
                    const auto measure = [&metrics](const std::string& part) {
                        return metrics.horizontalAdvance(ToQString(part));
                    };
                    // The text is cut exactly when shortening it for this width changes it. The
                    // width reported is that of the full text.
                    if (CListCtrlEx::ShortenText(FromQString(text), hasPx, margin, measure) != FromQString(text))
                        Cut(tree, text, metrics.horizontalAdvance(text) + margin, hasPx);
                    continue;
                }
                int neededPx = metrics.horizontalAdvance(text) + marginPx;
                // Only the first column is indented: an item at depth 2 with an indentation of 20
                // loses 40 px.
                if (column == 0)
                    neededPx += depth * tree.indentation();
                // With no icon size set on the tree, 20 px are allowed for the icon.
                if (!item->icon(column).isNull())
                    neededPx += tree.iconSize().isValid() ? tree.iconSize().width() + 4 : 20;
                if (neededPx > hasPx)
                    Cut(tree, text, neededPx, hasPx);
            }
        }
    }

    // A list's entries are drawn by its delegate, which may draw them in a
    // font of its own: each is painted on a strip wide enough for any entry,
    // selected and not, and its ink measured against the list's width.
    void CheckList(const QListView& list)
    {
        // Only a list of one entry per line is measured; in icon mode or when wrapping, an entry's
        // room does not reach to the viewport's edge.
        if (list.viewMode() != QListView::ListMode || list.isWrapping() || !list.model())
            return;
        const QAbstractItemModel& model = *list.model();
        for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
            const QModelIndex index = model.index(row, list.modelColumn(), list.rootIndex());
            const QRect place = list.visualRect(index);
            if (list.isRowHidden(row) || place.isEmpty() || index.data(Qt::ToolTipRole) == index.data())
                continue;
            // The larger of both states counts, since a delegate may draw a selected entry wider,
            // in bold for instance.
            int neededPx = 0;
            for (const bool selected : {false, true})
                neededPx = std::max(neededPx, InkWidth(list, index, place.height(), selected));
            const int hasPx = list.viewport()->width() - place.left();
            if (neededPx > hasPx)
                Cut(list, index.data().toString(), neededPx, hasPx);
        }
    }

    // Also the upper limit of what can be measured: ink beyond it falls off the strip.
    static constexpr int kStripPx = 4000;

    // The entry as the view's item painter draws it in `roomPx` of a strip
    // wide enough for any entry, the rest of the strip left unpainted.
    static QImage PaintedEntry(const QAbstractItemView& list, const QModelIndex& index, int roomPx, int heightPx,
                               Qt::TextElideMode elide, bool selected)
    {
        QImage strip(kStripPx, heightPx, QImage::Format_RGB32);
        // A new image holds undefined pixels. Filling it makes two drawings of the same entry
        // comparable, and an opaque format keeps the colours exact.
        strip.fill(QColor(1, 2, 3));
        QStyleOptionViewItem option;
        option.initFrom(&list);
        option.widget = &list;
        option.rect = QRect(0, 0, roomPx, heightPx);
        // Starting values that the delegate may override from the model or with a font of its own.
        // Left alignment makes the text start at the same place however much room is given, which
        // the comparison of two drawings relies on.
        option.font = list.font();
        option.fontMetrics = list.fontMetrics();
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationAlignment = Qt::AlignCenter;
        option.decorationPosition = QStyleOptionViewItem::Left;
        // A view without an icon size of its own uses the style's small icon size, so the text
        // starts after the icon where the view would put it.
        option.decorationSize = list.iconSize().isValid()
                                    ? list.iconSize()
                                    : QSize(list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list),
                                            list.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &list));
        option.textElideMode = elide;
        if (selected)
            option.state |= QStyle::State_Selected;
        {
            // The inner block ends the painter before the image is returned; an image must not be
            // copied or handed on while it is being painted.
            QPainter painter(&strip);
            list.itemDelegateForIndex(index)->paint(&painter, option, index);
        }
        return strip;
    }

    // Scans columns from the right and stops at the first one with a pixel unlike the background:
    // ink ending in column 119 gives 120. An entry that draws nothing visible gives 0. Nothing is
    // elided here, so the full text is measured.
    static int InkWidth(const QListView& list, const QModelIndex& index, int heightPx, bool selected)
    {
        const QImage strip = PaintedEntry(list, index, kStripPx, heightPx, Qt::ElideNone, selected);
        // What lies past the ink is the row's own background, as at its far end.
        const QRgb background = strip.pixel(kStripPx - 1, heightPx / 2);
        for (int x = kStripPx - 1; x >= 0; --x)
            for (int y = 0; y < heightPx; ++y)
                if (strip.pixel(x, y) != background)
                    return x + 1;
        return 0;
    }

    QWidget& m_window;
    std::vector<std::string> m_cut;
};

} // namespace

std::vector<std::string> CutTexts(QWidget& window)
{
    return CCutTextFinder(window).Find();
}

// Expects no cut text in the given windows apart from those in left, which maps a class name to a
// piece of a report. The list has to stay exact: an entry that matches nothing fails the test too,
// also when no window of its class was measured.
void ExpectEveryWindowShowsItsTextsWhole(const std::vector<SWindowToMeasure>& windows,
                                         const std::multimap<std::string, std::string>& left)
{
    // Kept across all windows, because several may share a class name and an entry needs to match
    // in just one of them.
    std::set<std::pair<std::string, std::string>> leftFound;
    for (const SWindowToMeasure& window : windows) {
        SCOPED_TRACE(window.className + (window.which.empty() ? "" : " " + window.which));
        const std::unique_ptr<QWidget> made = window.make();
        // Must come before show, which then lays the window out without putting it on the screen.
        made->setAttribute(Qt::WA_DontShowOnScreen);
        made->show();
        std::vector<std::string> cut = CutTexts(*made);
        const auto [first, last] = left.equal_range(window.className);
        // The iterators are captured under new names because not every compiler lets a lambda
        // capture structured bindings directly.
        std::erase_if(cut, [&, first = first, last = last](const std::string& found) {
            for (auto it = first; it != last; ++it)
                if (found.find(it->second) != std::string::npos) {
                    // Only the first matching entry is marked. If two entries fit the same report,
                    // the second needs another report to count as found.
                    leftFound.insert(*it);
                    return true;
                }
            return false;
        });
        // Comparing with an empty list, not just testing for emptiness, makes a failure print
        // every text that was cut.
        EXPECT_EQ(cut, std::vector<std::string>{});
        made->hide();
    }
    for (const auto& entry : left)
        EXPECT_TRUE(leftFound.count(entry)) << entry.first << " shows \"" << entry.second
                                            << "\" whole now: take it off the list of texts left cut";
}
