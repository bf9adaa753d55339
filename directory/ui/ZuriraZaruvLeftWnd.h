#pragma once
// The airport directory's left pane: a search box with "Find" above the tree
// of every directory airport by region. Choosing an airport shows it in the
// split window's other pane; Find (or Return in the box) broadcasts a
// free-text search.

#include "SplitBaseWnd.h"

#include <string>

class CZuriraZaruvAirport;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CZuriraZaruvLeftWnd : public CSplitBaseWnd {
public:
    CZuriraZaruvLeftWnd();

    int OnAppNotify(int code, void* data) override;

    // Depth first through the tree from start (null: the first root item):
    // the item whose text equals text exactly; null when none does.
    static QTreeWidgetItem* FindTreeItem(const QTreeWidget& tree, QTreeWidgetItem* start, const std::string& text);
    // "NAME (IDENT)".
    static std::string TreeText(const CZuriraZaruvAirport& airport);

    QTreeWidget* GetTree() const { return m_pTree; }
    QLineEdit* GetSearchBox() const { return m_pSearch; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTree();
    void RevealAirport(const CZuriraZaruvAirport& airport);
    void OnTreeSelChanged();
    void OnFind();
    void RecalcLayout();

    QTreeWidget* m_pTree;
    QLineEdit* m_pSearch;
    QPushButton* m_pFind;
};
