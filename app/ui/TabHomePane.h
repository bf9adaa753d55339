#pragma once
// The Home tab: the titles of the maker's news feed in a column down the
// left edge, read once when the pane is made.

#include "HomeFeed.h"
#include "SplitDialog.h"

#include <vector>

class QListWidget;

class CTabHomePane : public CSplitDialog {
public:
    static constexpr int kListId = 1465;
    static constexpr int kListWidthPx = 150;

    CTabHomePane(UINT templateId, QWidget* parent);

    QListWidget* GetList() const { return m_pList; }
    const std::vector<SFeedItem>& GetItems() const { return m_items; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QListWidget* m_pList = nullptr;
    std::vector<SFeedItem> m_items;
};
