#pragma once
// The settings property grid: a two-column tree of named rows under
// collapsible group headings, with the selected row's description below. Each
// value cell is an editor of the row's kind (a drop-down for list rows, a
// text box filtered by the row's valid characters otherwise); its control id
// is the row's id; a folder row's box has a button beside it that picks the
// folder. An edit is written into the row and handed to the
// listener, after which every row is shown again, since a group may change
// other rows or set the edited one back.

#include "MFCPropertyGridProperty.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CPropertyGridCtrl : public QWidget {
public:
    using ChangeListener = std::function<void(CMFCPropertyGridProperty& row)>;

    explicit CPropertyGridCtrl(QWidget* parent = nullptr);

    void SetChangeListener(ChangeListener listener) { m_listener = std::move(listener); }
    // Shows the group at the end; the grid does not take it over.
    void AddProperty(CMFCPropertyGridProperty* group);
    int GetPropertyCount() const { return static_cast<int>(m_groups.size()); }
    CMFCPropertyGridProperty* GetProperty(int index) const { return m_groups[index]; }
    // Every cell again from its row: values, options and enabled states.
    void RefreshAll();

    // The editor of a row (a QComboBox or a QLineEdit), for tests.
    QWidget* GetValueEditor(unsigned rowId) const;

protected:
    // Enter in a value box takes the value; it does not close the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddItems(CMFCPropertyGridProperty& row, QTreeWidgetItem* parentItem);
    QWidget* MakeEditor(CMFCPropertyGridProperty& row);
    // A folder row's cell: its box, and a button that picks the folder,
    // starting at the one in the box.
    QWidget* WithFolderButton(CMFCPropertyGridProperty& row, QLineEdit* line);
    void Commit(CMFCPropertyGridProperty& row, const QString& text);
    void Refresh(QTreeWidgetItem* item);
    void FitColumns();
    // The names' room: the widest name with its indent.
    int WidestNamePx() const;
    // A row's editor beside its name, or under it in a narrow grid.
    void PlaceEditor(QTreeWidgetItem* item, bool underName);
    void StackRows(bool underNames, QTreeWidgetItem* item);
    static CMFCPropertyGridProperty* RowOf(const QTreeWidgetItem* item);
    static QWidget* EditorOf(const QTreeWidgetItem* item);

    // Of the grid's width, the most the names take, and the least they keep
    // beside a wide typed-in value.
    static constexpr int kNamesShareOfWidthPercent = 50;
    static constexpr int kNamesLeastShareOfWidthPercent = 33;
    static constexpr int kIndentPx = 12;

    QTreeWidget* m_pTree;
    QLabel* m_pDescription;
    std::vector<CMFCPropertyGridProperty*> m_groups;
    ChangeListener m_listener;
    bool m_refreshing = false;
    // Each value under its name rather than beside it.
    bool m_stacked = false;
    // A row's check warns in a modal box, and the box takes the focus from
    // the editor, which reports the same text again: it is taken once.
    bool m_committing = false;
};
