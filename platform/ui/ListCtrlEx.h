#pragma once
// A report list whose rows are drawn by the list itself: a selected row is
// highlighted across the whole width, also past its last column, and a
// text too wide for its column ends in "...". Items, columns, sorting and
// selection are those of the plain list.

#include <QTreeWidget>

#include <functional>
#include <string>

class CListCtrlEx : public QTreeWidget {
public:
    // Margins kept free beside the first column's text and the others'.
    static constexpr int kFirstColumnMargin = 4;
    static constexpr int kColumnMargin = 12;

    // A row is drawn from the first this many characters of each text.
    static constexpr std::size_t kMaxTextLength = 259;

    // The text (up to kMaxTextLength characters) unchanged when its width
    // plus the margin fits; otherwise the longest prefix (one character at
    // least) that fits with "...", and "..." after it.
    static std::string ShortenText(const std::string& text, int width, int margin,
                                   const std::function<int(const std::string&)>& measure);

    explicit CListCtrlEx(QWidget* parent = nullptr);

    // Rows highlighted across the whole row; on by default.
    void SetFullRowSelect(bool on);
    bool IsFullRowSelect() const { return m_fullRowSelect; }

protected:
    // The row, and with full-row select the highlight of a selected row
    // from its last column on to the right edge.
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // With full-row select the rows reach the right edge, so a change of
    // selection repaints them that far.
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;

private:
    bool m_fullRowSelect = false;
};
