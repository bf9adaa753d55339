#pragma once
// The window of one in-flight tile: a frame in the colour of the tile's state
// with the tile's caption, and the tile's content as blocks of a 4 x 2 grid.
// Map blocks show the vector moving map over their background chart with
// the tile's own display settings. On request an information panel about
// one point takes the top third of the tile, over the tile's content (the
// direct-to or route list the point was chosen in).

#include "TileWindow.h"

#include <QWidget>

#include <string>
#include <vector>

class CBlockPrefsList;
class CInflightInfoWnd;
class CMapWnd;
class CTileDialog;
class CWaypoint;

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

    // Opens the information panel on the point, or shows the point in the
    // open panel; closes the panel when it already shows that point.
    void ToggleInfo(const CWaypoint& point);
    void CloseInfo();
    CInflightInfoWnd* GetInfo() const { return m_pInfo; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A tile shown again starts without the panel of its last showing.
    void hideEvent(QHideEvent* event) override;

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
    CInflightInfoWnd* m_pInfo = nullptr;
    std::string m_infoIdent;   // of the point the panel shows
};

// The tile holding the window opens its information panel on the point;
// false when the window is not in a tile.
bool ToggleTileInfo(QWidget* window, const CWaypoint& point);
