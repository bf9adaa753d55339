#pragma once
// The grid of the cockpit's tables: large Arial text, one column that
// stretches over the width the others leave, column widths given in a design
// unit scaled by 0.7, and cells that may show a picture in place of text.
// Row 0 up to the fixed-row count are the grid's own heading rows.

#include <QFont>
#include <QTableWidget>

#include <functional>
#include <string>

class CGDImage;

class CInFlightGridCtrl : public QTableWidget {
public:
    static constexpr double kColumnWidthScale = 0.7;
    static constexpr int kDefaultCellHeight = 22;

    explicit CInFlightGridCtrl(QWidget* parent);
    ~CInFlightGridCtrl() override;

    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    void SetFixedRowCount(int rows);
    int GetFixedRowCount() const { return m_fixedRows; }
    void SetItemText(int row, int column, const std::string& text);
    std::string GetItemText(int row, int column) const;
    // The cell shows the picture (not owned) instead of its text; null: text.
    void SetItemPicture(int row, int column, const CGDImage* picture);
    const CGDImage* GetItemPicture(int row, int column) const;

    // -1 switches stretching off.
    void SetStretchColumn(int column);
    int GetStretchColumn() const { return m_stretchColumn; }
    void FillStretchColumn();
    // The design width times 0.7, truncated, or wider where the column's
    // heading needs it.
    void SetScaledColumnWidth(int column, int width);
    static int ScaledWidth(int width);

    void SetFontHeight(int height);
    int GetFontHeight() const { return m_fontHeight; }
    // The text cells' font: Arial at the font height.
    QFont GetCellFont() const;
    // For owners that size their cell pictures to the grid.
    int GetSmallSize() const { return m_smallSize; }

    // A click on a cell: its row and column.
    void SetClickHandler(std::function<void(int row, int column)> handler) { m_onClick = std::move(handler); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QTableWidgetItem* Item(int row, int column);
    // The width the column's heading texts need in the cell font.
    int HeadingWidth(int column) const;
    // Widens the fixed-width columns to their headings.
    void FitHeadings();

    int m_fontHeight = 20;
    int m_smallSize = 18;
    int m_stretchColumn = -1;
    int m_fixedRows = 0;
    std::function<void(int, int)> m_onClick;
};
