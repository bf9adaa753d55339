/*
 * Hosts one tile as a grid of four columns by two rows, filled with the windows CreateTileDialog
 * makes for the tile's type. SetTile replaces the blocks, RecalcLayout places them, and
 * OnAppNotify handles a code for the tile itself before passing it to the info panel and the
 * blocks. The panel opened by ToggleInfo takes the top third and squeezes the grid below it.
 * Presses on the tile, or seen by its event filter on its children, are reported to the
 * application.
 */
#include "TilePageWnd.h"

#include "BlockPrefsList.h"
#include "CockpitPrefs.h"
#include "DetermineActiveWindow.h"
#include "IApplication.h"
#include "InfoListBlock.h"
#include "InflightCodes.h"
#include "InflightInfoWnd.h"
#include "InflightPrefs.h"
#include "MapWnd.h"
#include "PageVectorWnd.h"
#include "QtText.h"
#include "TileBlocks.h"
#include "TileDialogFactory.h"
#include "TileTypes.h"
#include "Waypoint.h"

#include <QEvent>
#include <QPainter>

namespace {

constexpr int kColumns = 4;
constexpr int kTileRows = 2;
const QColor kGrey(192, 192, 192);
const QColor kFrameColours[] = {kGrey, QColor(255, 0, 0), QColor(0, 0, 255)};

}  // namespace

CTilePageWnd::CTilePageWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName("ChartWnd");
    // Qt no longer clears the background, so paintEvent has to fill the whole rectangle in each of
    // its branches.
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
}

CTilePageWnd::~CTilePageWnd()
{
    CloseInfo();
    DestroyBlocks();
}

void CTilePageWnd::DestroyBlocks()
{
    // The dialog is the same object as the window, and the map belongs to the page, so only the
    // window is deleted. Qt takes a deleted child off its parent's list, so it is not deleted
    // twice.
    for (SBlock& block : m_blocks)
        delete block.window;
    m_blocks.clear();
}

void CTilePageWnd::SetTile(int type, int value, CBlockPrefsList* prefs)
{
    CloseInfo();
    DestroyBlocks();
    m_type = type;
    for (const STileBlock& tile : TileBlocksOf(type)) {
        SBlock block{tile.kind, tile.row, tile.column, tile.columns, tile.rows, nullptr, nullptr, nullptr, false};
        // Read before FindOrAddBlock can lengthen the list: going from 3 to 4 shows that the block
        // was missing and has just been added, which makes it fresh.
        const int savedBlocks = prefs ? prefs->GetSize() : 0;
        block.dialog = CreateTileDialog(tile.kind, value, prefs ? prefs->FindOrAddBlock(tile.kind) : nullptr, this);
        // A map the layout file knows nothing of starts as a newly chosen
        // tile does, following the aircraft at a working scale.
        block.fresh = !prefs || prefs->GetSize() != savedBlocks;
        auto* mapPage = dynamic_cast<CPageVectorWnd*>(block.dialog);
        block.map = mapPage ? mapPage->GetMap() : nullptr;
        // A kind without a content window leaves the block empty.
        block.window = block.dialog ? static_cast<QWidget*>(block.dialog) : new QWidget(this);
        block.window->setObjectName("Block");
        block.window->installEventFilter(this);
        // An event filter sees only what is sent to the object it watches, so the map needs its
        // own for a press on it to be reported.
        if (block.map)
            block.map->installEventFilter(this);
        block.window->show();
        m_blocks.push_back(block);
        // The block is told it has been built before RecalcLayout gives it its place, and a fresh
        // map hears the tile change after that.
        if (block.dialog)
            block.dialog->OnAppNotify(inflight::kTileBuilt, nullptr);
        if (block.map && block.fresh)
            block.map->OnAppNotify(inflight::kTileTypeChanged, nullptr);
    }
    RecalcLayout();
    update();
}

void CTilePageWnd::MoveTo(const SCockpitRect& rect)
{
    setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    update();
}

void CTilePageWnd::ShowTile(bool show)
{
    setVisible(show);
}

bool CTilePageWnd::ShowsFrame() const
{
    return CockpitPrefs().GetActiveBorder() == 1 && m_frameFlag == 1;
}

void CTilePageWnd::RecalcLayout()
{
    QRect area = rect();
    // The corners of a QRect are inclusive, hence the extra -1. A tile of 800 by 480 leaves an
    // area of 792 by 464, which makes cells of 198 by 232.
    if (ShowsFrame())
        area = QRect(QPoint(4, 12), QPoint(width() - 4 - 1, height() - 4 - 1));
    if (m_pInfo) {
        const int third = area.height() / 3;
        m_pInfo->setGeometry(area.left(), area.top(), area.width(), third);
        // setTop moves only the upper edge, so the area shrinks: of 464 pixels the panel takes 154
        // and the blocks share 310, in rows of 155.
        area.setTop(area.top() + third);
    }
    const int cellWidth = area.width() / kColumns;
    const int cellHeight = area.height() / kTileRows;
    for (const SBlock& block : m_blocks) {
        block.window->setGeometry(area.left() + cellWidth * block.column, area.top() + cellHeight * block.row,
                                  cellWidth * block.columns, cellHeight * block.rows);
    }
}

void CTilePageWnd::ToggleInfo(const CWaypoint& point)
{
    // Asking again for the point already on show closes the panel; another ident reuses the open
    // panel for the new point.
    if (m_pInfo && m_infoIdent == point.GetIdent()) {
        CloseInfo();
        RecalcLayout();
        return;
    }
    if (!m_pInfo) {
        m_pInfo = new CInflightInfoWnd(this);
        m_pInfo->installEventFilter(this);
        // A new panel has missed the earlier notifications, so it is told the current frame state
        // at once.
        m_pInfo->OnAppNotify(inflight::kActiveFrame, reinterpret_cast<void*>(static_cast<intptr_t>(m_frameState)));
    }
    // The panel gets a copy because the caller's point may live no longer than this call.
    auto* copy = new CWaypoint;
    copy->CopyFrom(point);
    auto* selection = new CInfoListBlock;
    selection->SetType(CInflightInfoWnd::kWaypoint);
    selection->SetPayload(copy);
    m_infoIdent = point.GetIdent();
    m_pInfo->show();
    // Laid out first, so that the panel has its size when the selection arrives.
    RecalcLayout();
    m_pInfo->OnAppNotify(CInflightInfoWnd::kSelectionCode, selection);
}

void CTilePageWnd::CloseInfo()
{
    // Clearing the pointer matters, since layout and notifications test it. The blocks do not get
    // the space back here; callers that keep the tile lay it out afterwards.
    delete m_pInfo;
    m_pInfo = nullptr;
    m_infoIdent.clear();
}

void CTilePageWnd::hideEvent(QHideEvent*)
{
    if (!m_pInfo)
        return;
    CloseInfo();
    RecalcLayout();
}

void CTilePageWnd::OnAppNotify(int code, void* data)
{
    switch (code) {
    case inflight::kActiveFrame:
        // The number travels in the pointer value itself; nothing is dereferenced.
        m_frameState = static_cast<int>(reinterpret_cast<intptr_t>(data));
        update();
        break;
    case inflight::kFrameFlag:
        m_frameFlag = static_cast<int>(reinterpret_cast<intptr_t>(data));
        RecalcLayout();
        break;
    case inflight::kActiveWindowProbe:
        static_cast<CDetermineActiveWindow*>(data)->Answer(static_cast<CTileWindow*>(this));
        break;
    case inflight::kToggleActiveTile:
    case inflight::kSettingsApplied:
    case inflight::kRelayout:
        RecalcLayout();
        update();
        break;
    default:
        break;
    }
    if (m_pInfo)
        m_pInfo->OnAppNotify(code, data);
    // The tile has already dealt with the code, so after a relayout the blocks hear it at their
    // new sizes. Blocks without a content window are skipped.
    for (const SBlock& block : m_blocks) {
        if (block.dialog)
            block.dialog->OnAppNotify(code, data);
    }
}

void CTilePageWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!ShowsFrame()) {
        painter.fillRect(rect(), kGrey);
        return;
    }
    // A state outside 0 to 2 falls back to the first colour, grey.
    const QColor frame = kFrameColours[m_frameState >= 0 && m_frameState <= 2 ? m_frameState : 0];
    painter.fillRect(rect(), frame);
    // The blocks lie over this and begin 4 pixels from the sides and 12 from the top, so only that
    // much of the frame shows, with the caption in the upper strip.
    painter.fillRect(rect().adjusted(20, 20, -20, -20), kGrey);
    QFont font("Arial");
    font.setPixelSize(15);
    font.setWeight(QFont::ExtraBold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, -2, width(), 14), Qt::AlignHCenter | Qt::AlignTop,
                     ToQString(tiletype::Caption(m_type)));
}

void CTilePageWnd::resizeEvent(QResizeEvent*)
{
    RecalcLayout();
}

void CTilePageWnd::NotifyPressed()
{
    // The cast fixes which base the pointer refers to: the address of the CTileWindow part can
    // differ from that of the widget, so a receiver must read it back as CTileWindow.
    if (IApplication* app = AfxGetApp())
        app->Notify(inflight::kWindowPressed, static_cast<CTileWindow*>(this));
}

void CTilePageWnd::mousePressEvent(QMouseEvent*)
{
    NotifyPressed();
}

bool CTilePageWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        NotifyPressed();
    // The press is only observed; it still goes on to the block or map it was meant for.
    return QWidget::eventFilter(watched, event);
}

bool ToggleTileInfo(QWidget* window, const CWaypoint& point)
{
    // The nearest tile at or above the window takes the point; false tells the caller that the
    // window is not inside a tile.
    for (; window; window = window->parentWidget()) {
        if (auto* tile = dynamic_cast<CTilePageWnd*>(window)) {
            tile->ToggleInfo(point);
            return true;
        }
    }
    return false;
}
