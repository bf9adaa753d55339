#pragma once
// The window of one in-flight tile: a frame in the colour of the tile's state
// with the tile's caption, and the tile's content as blocks of a 4 x 2 grid.
// Map blocks show the vector moving map over their background chart with
// the tile's own display settings.

#include "TileWindow.h"

#include <QWidget>

#include <vector>

class CBlockPrefsList;
class CMapWnd;
class CTileDialog;

class CTilePageWnd : public QWidget, public CTileWindow {
public:
    static constexpr int kControlId = 2002;

    explicit CTilePageWnd(QWidget* parent);
    ~CTilePageWnd() override;

    void SetTile(int type, int value, CBlockPrefsList* prefs) override;
    void MoveTo(const SCockpitRect& rect) override;
    void ShowTile(bool show) override;
    void OnAppNotify(int code, void* data) override;

    int GetTileType() const { return m_type; }
    int GetFrameState() const { return m_frameState; }
    // The block windows in grid order, and the map of a map block (else null).
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    QWidget* GetBlockWindow(int index) const { return m_blocks[index].window; }
    CMapWnd* GetBlockMap(int index) const { return m_blocks[index].map; }

    void RecalcLayout();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SBlock {
        int kind;
        int row;
        int column;
        int columns;
        int rows;
        QWidget* window;
        CMapWnd* map;
        CTileDialog* dialog;
        bool fresh;   // its settings were made now, not read
    };

    void DestroyBlocks();
    bool ShowsFrame() const;
    // Tells the page which tile the pilot touched.
    void NotifyPressed();

    int m_type = -1;
    int m_frameState = 0;
    int m_frameFlag = 1;
    std::vector<SBlock> m_blocks;
};
