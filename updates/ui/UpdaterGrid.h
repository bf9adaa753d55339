#pragma once
// The grid of the Updater's lists: a header row, read-only cells, whole-row
// single selection. Rows are counted as the header makes them: row 1 is the
// first under the header. A row's check mark is its first cell's picture.

#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

class CUpdaterGrid : public QTableWidget {
public:
    struct SColumn {
        const char* title;
        int widthPx;
        bool rightAligned;
    };

    CUpdaterGrid(int controlId, const std::vector<SColumn>& columns, QWidget* parent);

    // The header's first picture, and the check-mark picture of rows.
    void SetHeaderPicture(const QPixmap& picture);
    void SetCheckPicture(const QPixmap& picture) { m_checkPicture = picture; }

    // Rows under the header.
    void SetItemRowCount(int rows) { setRowCount(rows); }
    int GetItemRowCount() const { return rowCount(); }
    void SetText(int row, int column, const std::string& text);
    std::string GetText(int row, int column) const;
    void SetRowColour(int row, unsigned rgb);
    unsigned GetRowColour(int row) const;
    void SetChecked(int row, bool checked);
    bool IsChecked(int row) const;
    void ClearSelectionOfRows() { clearSelection(); }
    // The highlighted row (1 onward), 0 when none; selecting row 0 clears it.
    int GetSelectedRow() const;
    void SelectItemRow(int row);
    // Widens each column that its header or its longest text would overrun;
    // none narrows, so a column does not jump at every refill.
    void FitColumns();

    // Told the clicked row (1 onward) of each click on a row.
    void SetClickHandler(std::function<void(int row)> handler) { m_onClick = std::move(handler); }

private:
    QTableWidgetItem* CellAt(int row, int column);

    std::vector<bool> m_rightAligned;
    QPixmap m_checkPicture;
    std::function<void(int)> m_onClick;
};
