#pragma once
// The left pane of the Apt Info tab: tabs for the two airport directories,
// the A/FD books and the Vidavu Verev directory, each with its tree, and a
// search box with "Find". Choosing a tree leaf shows it in the right pane;
// Find searches the tree of the A/FD tab itself and hands a search on the
// Vidavu Verev tab to the right pane.

#include "SplitBaseWnd.h"

#include <string>

class CZuriraZaruvAirport;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;

class CTabGuideLeftWnd : public CSplitBaseWnd {
public:
    enum { kAfdTab = 0, kDirectoryTab = 1 };
    static constexpr int kTabsTop = 30;
    static constexpr int kTreesTop = 54;

    CTabGuideLeftWnd();

    int OnAppNotify(int code, void* data) override;

    // "IDENT (NAME)".
    static std::string TreeText(const CZuriraZaruvAirport& airport);
    // The value an A/FD leaf carries: (book index + 1) x 65536 + entry index.
    static int AfdEntryValue(int book, int entry) { return (book + 1) * 65536 + entry; }

    QTreeWidget* GetDirectoryTree() const { return m_pDirectoryTree; }
    QTreeWidget* GetAfdTree() const { return m_pAfdTree; }
    QTabBar* GetTabs() const { return m_pTabs; }
    QLineEdit* GetSearchBox() const { return m_pSearch; }
    QPushButton* GetFindButton() const { return m_pFind; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildTrees();
    void OnDirectorySelection();
    void OnAfdSelection();
    void OnFind();
    void FindInAfdTree(const std::string& upperText);
    void RecalcLayout();

    QTreeWidget* m_pDirectoryTree;
    QTreeWidget* m_pAfdTree;
    QLineEdit* m_pSearch;
    QPushButton* m_pFind;
    QTabBar* m_pTabs;
};
