#pragma once
// The left pane of the Approaches tab: every plate of every installed plate
// book in a tree (book, airport, plate; the take-off, alternate and radar
// minimums pages of a run gathered under one node as "Page 1", "Page 2" ...)
// and a search box that jumps to an airport's first approach. Choosing a
// plate announces it to the panes.

#include "SplitDialog.h"

#include <string>
#include <unordered_map>
#include <vector>

class CPlate;
class CWaypoint;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CTabApproachLeftPane : public CSplitDialog {
public:
    static constexpr int kSearchBoxId = 2002;
    static constexpr int kFindButtonId = 2003;
    static constexpr int kTreeId = 1101;
    // Follows the name of a book whose last day of validity is past, ahead of
    // its date, so that a narrow pane still shows it.
    static constexpr const char* kExpiredMark = " EXPIRED";
    static constexpr const char* kExpiredTip =
        "These plates are past their last day of validity and may not match the procedures in force. "
        "Do not fly them: get current plates on the Updater tab.";

    CTabApproachLeftPane(UINT templateId, QWidget* parent);

    int OnAppNotify(int code, void* data) override;
    // Fills the tree from the plates database; nothing while it is loading.
    void BuildTree();
    // Selects the airport's first approach: the first plate that is no
    // minimums page and no numbered procedure. False when there is none.
    bool SelectFirstPlate(const std::vector<std::string>& idents);
    // Looks the search box's text up and selects that airport's first plate,
    // or tells the pilot that none was found.
    void Find();

    QTreeWidget* GetTree() const { return m_pTree; }
    QLineEdit* GetSearchBox() const { return m_pSearchBox; }
    QPushButton* GetFindButton() const { return m_pFindButton; }
    QTreeWidgetItem* GetLeaf(const CPlate* plate) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RecalcLayout();

    QLineEdit* m_pSearchBox = nullptr;
    QPushButton* m_pFindButton = nullptr;
    QTreeWidget* m_pTree = nullptr;
    std::unordered_map<const CPlate*, QTreeWidgetItem*> m_leaves;
};
