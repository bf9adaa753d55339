#pragma once
// The items of one check list as the pilot works through them: a click or
// the space bar ticks an item (drawn bold italic after a red tick), and space
// moves on to the next item, from the last back to the first.

#include <QListWidget>

class CCheckList;

class CCheckListItemBox : public QListWidget {
public:
    static constexpr int kItemHeight = 20;
    static constexpr int kTextLeft = 25;

    explicit CCheckListItemBox(QWidget* parent = nullptr);

    // The list whose items are shown (not owned); null for none.
    void SetItemList(CCheckList* list);
    CCheckList* GetItemList() const { return m_pList; }
    // Shows one line per item of the list.
    void FillItems();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ToggleItem(int index);

    CCheckList* m_pList = nullptr;
};
