/*
 * Shows groups of property rows as a two-column tree with an editor for each value row, and
 * carries edits back into the rows. An item keeps its row in the user data of column 0 and its
 * editor in that of column 1. An edit goes from the editor's signal to Commit, which sets the row,
 * calls the listener and refreshes every editor, while two flags stop the signals raised on the
 * way from committing again. FitColumns chooses between values beside their names and values under
 * them. The rows belong to the caller and must outlive the grid.
 */
#include "PropertyGridCtrl.h"

#include "BrowseForFolder.h"
#include "MFCPropertyGridFileProperty.h"
#include "NarrowChoiceBox.h"
#include "Path.h"
#include "QtText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The longest folder path the picker hands back.
constexpr int kPickedFolderMax = 4096;

// This text both fills the editors and serves as the measure of whether a typed text differs from
// the row's value.
QString ValueText(const CMFCPropertyGridProperty& row)
{
    if (const int* number = std::get_if<int>(&row.GetValue()))
        return QString::number(*number);
    return ToQString(std::get<std::string>(row.GetValue()));
}

} // namespace

CPropertyGridCtrl::CPropertyGridCtrl(QWidget* parent)
    : QWidget(parent), m_pTree(new QTreeWidget(this)), m_pDescription(new QLabel(this))
{
    m_pTree->setColumnCount(2);
    m_pTree->setHeaderLabels({QStringLiteral("Property"), QStringLiteral("Value")});
    m_pTree->header()->hide();
    m_pTree->setAlternatingRowColors(true);
    // Room for the groups' arrows, and no more: in a narrow grid each pixel
    // of indent is one less for the rows' names.
    m_pTree->setIndentation(kIndentPx);
    m_pTree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    // FitColumns sets both widths itself, so the header must not stretch the last column on its
    // own.
    m_pTree->header()->setStretchLastSection(false);
    // The filter on the viewport sees its resize events, upon which the columns are fitted again.
    m_pTree->viewport()->installEventFilter(this);
    m_pDescription->setWordWrap(true);
    m_pDescription->setMinimumHeight(48);
    m_pDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_pDescription->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTree, 1);
    layout->addWidget(m_pDescription);
    connect(m_pTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // With no current item the row is null and the description is emptied.
        const CMFCPropertyGridProperty* row = RowOf(current);
        m_pDescription->setText(row ? ToQString(row->GetName()) + "\n" + ToQString(row->GetDescription()) : QString());
    });
    // The group rows remember their state, which the page stores on OK.
    connect(m_pTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        RowOf(item)->Expand(true);
        // Sizing a column to its contents measures only the rows on show, so newly opened rows may
        // need a wider name column.
        FitColumns();
    });
    connect(m_pTree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) { RowOf(item)->Expand(false); });
}

CMFCPropertyGridProperty* CPropertyGridCtrl::RowOf(const QTreeWidgetItem* item)
{
    // The pointer was stored as void* made from a CMFCPropertyGridProperty*, so it must be cast
    // back to exactly that type. Storing the address of a derived type instead could break this.
    return item ? static_cast<CMFCPropertyGridProperty*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void CPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* group)
{
    m_groups.push_back(group);
    AddItems(*group, nullptr);
    FitColumns();
}

void CPropertyGridCtrl::AddItems(CMFCPropertyGridProperty& row, QTreeWidgetItem* parentItem)
{
    auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(m_pTree);
    item->setText(0, ToQString(row.GetName()));
    // A name too long for a narrow grid ends in an ellipsis: the tip holds it whole.
    item->setToolTip(0, item->text(0));
    item->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(&row)));
    // A group returns before an editor is made, so EditorOf stays null for it. StackRows and
    // Refresh use that to tell groups from value rows.
    if (row.IsGroup()) {
        QFont bold = item->font(0);
        bold.setBold(true);
        item->setFont(0, bold);
        item->setFirstColumnSpanned(true);
        for (int i = 0; i < row.GetSubItemsCount(); ++i)
            AddItems(*row.GetSubItem(i), item);
        item->setExpanded(row.IsExpanded());
        return;
    }
    QWidget* editor = MakeEditor(row);
    // PlaceEditor and Refresh look the editor up through the item, so it has to be stored before
    // they are called.
    item->setData(1, Qt::UserRole, QVariant::fromValue(static_cast<void*>(editor)));
    // The grid may already be stacked when a row is added, even within one AddProperty call, as
    // expanding a sub-group fits the columns. Hence m_stacked decides the place, not a fixed
    // column.
    PlaceEditor(item, m_stacked);
    Refresh(item);
}

// A row with options gets a drop-down list, which can be typed into if the row allows edits. Any
// other row gets a line edit, and a file row has that line wrapped in a cell with a folder button.
// The handlers hold the row by reference. The object name is the row's id, by which GetValueEditor
// finds the editor.
QWidget* CPropertyGridCtrl::MakeEditor(CMFCPropertyGridProperty& row)
{
    if (!row.GetOptions().empty()) {
        QStringList options;
        for (const std::string& option : row.GetOptions())
            options.append(ToQString(option));
        // The value column of a narrow grid (the chart's side pane) is narrow.
        auto* combo = new CNarrowChoiceBox(options);
        combo->setEditable(row.IsAllowEdit());
        // The wheel scrolls the grid: a list the pointer passes over while
        // scrolling must not take the turn as a new value.
        combo->setFocusPolicy(Qt::StrongFocus);
        combo->installEventFilter(this);
        // textActivated is raised by the user's choice only, not when Refresh sets the index.
        connect(combo, &QComboBox::textActivated, this, [this, &row](const QString& text) { Commit(row, text); });
        if (combo->isEditable()) {
            // A typed value counts once the box is left or Enter is pressed,
            // and counts as typed: completed against the list, 4500 would
            // become 45000.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->lineEdit()->installEventFilter(this);
            connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, &row, combo] {
                // editingFinished also comes when the box merely loses the focus; comparing first
                // keeps an unchanged text from being committed.
                if (combo->currentText() != ValueText(row))
                    Commit(row, combo->currentText());
            });
        }
        combo->setObjectName(QString::number(row.GetData()));
        return combo;
    }
    auto* line = new QLineEdit;
    line->setReadOnly(!row.IsAllowEdit());
    if (!row.GetValidChars().empty()) {
        // Escaping keeps characters with a meaning inside brackets literal: valid characters "01-"
        // give the pattern [01\-]*, where the dash makes no range. The star also lets the box be
        // empty.
        const QString chars = QRegularExpression::escape(ToQString(row.GetValidChars()));
        line->setValidator(new QRegularExpressionValidator(QRegularExpression("[" + chars + "]*"), line));
    }
    connect(line, &QLineEdit::editingFinished, this, [this, &row, line] {
        if (line->text() != ValueText(row))
            Commit(row, line->text());
    });
    line->installEventFilter(this);
    line->setObjectName(QString::number(row.GetData()));
    // The id names the line and not the cell around it, so GetValueEditor returns the line, while
    // EditorOf returns the cell.
    if (dynamic_cast<const CMFCPropertyGridFileProperty*>(&row))
        return WithFolderButton(row, line);
    return line;
}

QWidget* CPropertyGridCtrl::WithFolderButton(CMFCPropertyGridProperty& row, QLineEdit* line)
{
    auto* cell = new QWidget;
    auto* browse = new QToolButton(cell);
    browse->setText(QStringLiteral("..."));
    browse->setObjectName(QString::number(row.GetData()) + QStringLiteral("Browse"));
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(line, 1);
    layout->addWidget(browse);
    connect(browse, &QToolButton::clicked, this, [this, &row, line] {
        char folder[kPickedFolderMax] = {};
        // The picker is given the text now in the line, committed or not. Any result other than 1
        // leaves the row as it was.
        if (BrowseForFolder(this, NativePath(FromQString(line->text())), -1, row.GetName(), folder,
                            kPickedFolderMax, false) == 1)
            Commit(row, ToQString(folder));
    });
    return cell;
}

// Serves the viewport, the lists and the line edits alike, so each branch checks what kind of
// object the event is for. Returning true ends the event there.
bool CPropertyGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        if (auto* combo = qobject_cast<QComboBox*>(watched); combo && !combo->hasFocus()) {
            // The list itself never sees this turn of the wheel; the viewport gets it in its
            // place.
            QCoreApplication::sendEvent(m_pTree->viewport(), event);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* line = qobject_cast<QLineEdit*>(watched); line && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            // The key is consumed, so the signal has to be raised by hand. The text is committed
            // while the focus stays in the box, and Enter does not travel on to the dialog. When
            // the box is left later, the comparison with the row's value prevents a needless
            // second commit.
            Q_EMIT line->editingFinished();
            return true;
        }
    }
    // The viewport already has its new width when this event arrives. The event is passed on
    // afterwards, because the tree needs it too.
    if (watched == m_pTree->viewport() && event->type() == QEvent::Resize)
        FitColumns();
    return QWidget::eventFilter(watched, event);
}

QWidget* CPropertyGridCtrl::EditorOf(const QTreeWidgetItem* item)
{
    return static_cast<QWidget*>(item->data(1, Qt::UserRole).value<void*>());
}

void CPropertyGridCtrl::PlaceEditor(QTreeWidgetItem* item, bool underName)
{
    QWidget* editor = EditorOf(item);
    // The editor leaves its cell first: a replaced item widget is deleted.
    editor->setParent(this);
    auto* cell = new QWidget;
    auto* layout = new QVBoxLayout(cell);
    // Under the name, the top margin leaves one text line plus 2 pixels free, where the item draws
    // its name in the same column.
    layout->setContentsMargins(0, underName ? item->treeWidget()->fontMetrics().height() + 2 : 0, 0, 0);
    layout->addWidget(editor);
    // Changing a widget's parent hides it, so it has to be shown again.
    editor->show();
    m_pTree->removeItemWidget(item, underName ? 1 : 0);
    m_pTree->setItemWidget(item, underName ? 0 : 1, cell);
    item->setTextAlignment(0, Qt::AlignLeft | (underName ? Qt::AlignTop : Qt::AlignVCenter));
}

void CPropertyGridCtrl::StackRows(bool underNames, QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        StackRows(underNames, item->child(i));
    if (EditorOf(item))
        PlaceEditor(item, underNames);
}

// Walks all items with a stack of its own, collapsed ones included, so that opening a group does
// not change the answer. Rows spanning both columns are left out, as their names are not bound to
// the first. A row directly inside a top group has depth 2 when the root is decorated, so an
// indent of 10 pixels would add 20 to its name and margin.
int CPropertyGridCtrl::WidestNamePx() const
{
    const int marginPx = 2 * (m_pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTree) + 1);
    int widestPx = 0;
    std::vector<std::pair<const QTreeWidgetItem*, int>> items;
    for (int top = 0; top < m_pTree->topLevelItemCount(); ++top)
        items.emplace_back(m_pTree->topLevelItem(top), m_pTree->rootIsDecorated() ? 1 : 0);
    while (!items.empty()) {
        const auto [item, depth] = items.back();
        items.pop_back();
        for (int child = 0; child < item->childCount(); ++child)
            items.emplace_back(item->child(child), depth + 1);
        if (!item->isFirstColumnSpanned())
            widestPx = std::max(widestPx, depth * m_pTree->indentation() + marginPx
                                              + QFontMetrics(item->font(0)).horizontalAdvance(item->text(0)));
    }
    return widestPx;
}

void CPropertyGridCtrl::FitColumns()
{
    // The names as wide as the longest needs and the values beside them.
    // In a grid too narrow for both (the chart's side pane) each value goes
    // under its name: a shortened name would leave rows the pilot cannot
    // tell apart.
    const int widthPx = m_pTree->viewport()->width();
    // A box the pilot types in cannot shorten its text: the values keep the
    // room its longest entry needs, the names permitting.
    int typedValuePx = 0;
    for (const QComboBox* combo : m_pTree->findChildren<QComboBox*>())
        if (combo->isEditable())
            typedValuePx = std::max(typedValuePx, combo->sizeHint().width());
    // The names get at most their share of the width, less if a typed box needs the room, but not
    // below their least share. If the shares were 60 and 40 percent, a width of 300 and a typed
    // box of 150 would give min(180, max(150, 120)) = 150.
    const int namesRoomPx = std::min(widthPx * kNamesShareOfWidthPercent / 100,
                                     std::max(widthPx - typedValuePx, widthPx * kNamesLeastShareOfWidthPercent / 100));
    const bool stacked = WidestNamePx() > namesRoomPx;
    // Editors are moved only when the layout changes, since every move builds a new cell for each
    // value row.
    if (stacked != m_stacked) {
        m_stacked = stacked;
        for (int top = 0; top < m_pTree->topLevelItemCount(); ++top)
            StackRows(stacked, m_pTree->topLevelItem(top));
    }
    // Stacked rows hold name and editor in column 0, so the empty value column is hidden and the
    // first takes the full width.
    m_pTree->setColumnHidden(1, stacked);
    if (stacked) {
        m_pTree->setColumnWidth(0, widthPx);
        return;
    }
    m_pTree->resizeColumnToContents(0);
    // The names get no more than they need and no more than their room, so short names leave the
    // values a wider column.
    m_pTree->setColumnWidth(0, std::min(m_pTree->columnWidth(0), namesRoomPx));
    // The values take the rest exactly: a stretched last column keeps at
    // least its first width and would run past a narrow grid's edge.
    m_pTree->setColumnWidth(1, widthPx - m_pTree->columnWidth(0));
}

// Puts an edited text into the row, tells the listener and shows the outcome. Calls made during a
// refresh or another commit are dropped: a listener that opens a message box, for example, takes
// the focus from the editor, whose editingFinished would otherwise commit again.
void CPropertyGridCtrl::Commit(CMFCPropertyGridProperty& row, const QString& text)
{
    if (m_refreshing || m_committing)
        return;
    m_committing = true;
    // The row keeps the type it has: an int row gets a number made from the text, any other row
    // the text itself.
    if (std::holds_alternative<int>(row.GetValue()))
        row.SetValue(PropertyIntFromText(FromQString(text)));
    else
        row.SetValue(FromQString(text));
    if (m_listener)
        m_listener(row);
    m_committing = false;
    // The listener may have changed this row or others, and a number may read differently from
    // what was typed, so every editor is filled again from its row.
    RefreshAll();
}

void CPropertyGridCtrl::RefreshAll()
{
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        Refresh(m_pTree->topLevelItem(i));
}

void CPropertyGridCtrl::Refresh(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i)
        Refresh(item->child(i));
    const CMFCPropertyGridProperty* row = RowOf(item);
    QWidget* editor = EditorOf(item);
    if (!row || !editor)
        return;
    // Set before the editor is touched: disabling one that has the focus makes it lose the focus,
    // and the old text in it must not be committed then.
    m_refreshing = true;
    editor->setEnabled(row->IsEnabled());
    item->setDisabled(!row->IsEnabled());
    const QString text = ValueText(*row);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A value that is not among the options gives index -1, so a plain list shows no
        // selection. A box that can be typed in still shows the value through its edit text.
        combo->setCurrentIndex(combo->findText(text));
        if (combo->isEditable())
            combo->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor) ? qobject_cast<QLineEdit*>(editor)
                                                               : editor->findChild<QLineEdit*>()) {
        // For a folder row the stored editor is the surrounding cell, so the line has been looked
        // up among its children.
        line->setText(text);
    }
    m_refreshing = false;
}

// Returns null when no value row has the id; a group has no editor to find. The folder button
// cannot be mistaken for the editor, as its name has "Browse" after the id.
QWidget* CPropertyGridCtrl::GetValueEditor(unsigned rowId) const
{
    return m_pTree->findChild<QWidget*>(QString::number(rowId));
}
