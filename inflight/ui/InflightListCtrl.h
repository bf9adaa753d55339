#pragma once
// The touch list of the cockpit: rows of text or picture columns, optionally
// a tree whose branches open with a tap, check marks, greyed-out rows,
// finger-drag scrolling and the "Up" and "Down" paging buttons along its
// bottom. A tap on an enabled row selects it, toggles its branch and tells
// the owner, who decides what the row means; owners never draw into it.

#include "InflightListItems.h"
#include "InflightListScroll.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CButtonEx;
class CGDImage;

// What a tap tells the owner. The owner may change the rows, even rebuild
// them, while it handles it.
struct SInflightListNotify {
    static constexpr int kItemChosen = -402;

    const QWidget* from = nullptr;
    int idFrom = 0;
    int code = kItemChosen;
    int level = 0;
    std::intptr_t data = 0;
    CInflightListItem* item = nullptr;
    int value = 0;
};

class CInflightListCtrl : public QWidget {
public:
    static constexpr int kUpId = 2001;
    static constexpr int kDownId = 2002;
    static constexpr int kPagingHeight = 50;
    static constexpr int kFontHeight = 38;
    // Room left between a word drawn smaller to fit and its column's edge.
    static constexpr int kEdgeRoomPx = 4;

    using NotifyHandler = std::function<void(const SInflightListNotify&)>;

    CInflightListCtrl(QWidget* parent, int id);
    ~CInflightListCtrl() override;

    void SetNotifyHandler(NotifyHandler handler) { m_onNotify = std::move(handler); }
    int GetId() const { return m_id; }

    // Scheme 0 grey, 1 black with green selection; other numbers change nothing.
    void SetColorScheme(int scheme);
    void SetColumnCount(int count);
    void SetColumnWidth(int column, int width);
    // Qt alignment flags of the column's text.
    void SetColumnFormat(int column, int format);
    int GetColumnWidth(int column) const;
    // This column takes what the others leave of the width.
    void SetStretchColumn(int column) { m_stretchColumn = column; }
    // A left margin of 50 instead of 25, room for check marks and branches.
    void SetWideMargin(int flag) { m_wideMargin = flag; }

    CInflightListItem* AddItem(const std::string& text);
    // Null when the parent is not in the list. Owners filling a long list
    // pass recalc false and lay out once at the end.
    CInflightListItem* InsertItem(const std::string& text, CInflightListItem* parent, std::intptr_t data,
                                  bool recalc, int hasChildren);
    // Clears the selection and every row; neither lays out nor repaints.
    void DeleteAllItems();
    int DeleteChildItems(CInflightListItem* item);

    int GetItemCount() const { return m_items.GetSize(); }
    CInflightListItem* GetItem(int index) const { return m_items.GetItem(index); }
    std::intptr_t GetItemData(int index) const;
    // -1 when no row carries data.
    int FindItemByData(std::intptr_t data) const { return m_items.FindItemByData(data); }
    void SetItemText(int index, int column, const std::string& text);
    void SetItemImage(int index, int column, const CGDImage* image);
    void RemoveItemImage(int index, int column);
    // Ignored outside the list or for a null row.
    void SetItemEnabled(int index, int flag);
    void SetItemCheckMark(CInflightListItem* item, int flag);
    void ExpandItem(CInflightListItem* item);

    // -1 for none.
    int GetSelectedIndex() const { return m_selected; }
    void SetSelectedIndex(int index);

    // The top of the list at the row: the heights of the showing rows before it.
    void ScrollToItem(int index);
    int GetScrollPos() const { return m_scroll.GetPos(); }
    // Scrolls to the position, kept within the range.
    void SetScrollPos(int pos);
    const CInflightListScroll& GetScroll() const { return m_scroll; }
    bool IsUpShown() const;
    bool IsDownShown() const;
    void PageUp();
    void PageDown();

    // Measures the showing rows and sets the scroll range.
    void RecalcLayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct SColumn {
        int width = -1;
        int format = 0;
    };

    int Margin() const { return m_wideMargin ? 50 : 25; }
    int PageHeight() const { return height() - kPagingHeight; }
    int RowHeight(int index) const;
    void StretchColumn();
    void UpdatePagingButtons();
    void Compose(QImage& buffer) const;
    // Tells the page which window the pilot touched.
    void NotifyPressed();
    void OnTap(int row);

    int m_id;
    CInflightListItems m_items;
    QColor m_text;
    QColor m_selectedText;
    QColor m_background;
    QColor m_selectedBackground;
    std::vector<SColumn> m_columns;
    int m_stretchColumn = 0;
    int m_selected = -1;
    int m_wideMargin = 0;
    CInflightListScroll m_scroll;
    CButtonEx* m_pUp;
    CButtonEx* m_pDown;
    NotifyHandler m_onNotify;
};
