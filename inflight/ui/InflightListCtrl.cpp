/*
 * Keeps rows of a tree in one indexed sequence and handles their layout, painting, scrolling and
 * taps. Layout measures the showing rows with the same fonts and column edges that Compose paints
 * with, then sets the scroll range and the paging buttons from the total. A finger's press, moves
 * and release go to the scroll object, which reports a tapped row for OnTap to select, toggle and
 * announce. Selection and pressed row depend on indices, so changes to the rows must find the
 * selection again and forget the press. Several setters leave layout or repainting to the caller.
 */
#include "InflightListCtrl.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "InflightCodes.h"
#include "QtText.h"
#include "WideButton.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

struct SColourScheme {
    QColor text;
    QColor selectedText;
    QColor background;
    QColor selectedBackground;
};

// The scheme number is the index into this table, and SetColorScheme takes its upper limit from
// the table's size.
const SColourScheme kSchemes[] = {
    {QColor(255, 255, 255), QColor(255, 255, 128), QColor(71, 71, 71), QColor(100, 100, 100)},
    {QColor(255, 255, 255), QColor(64, 192, 64), QColor(0, 0, 0), QColor(64, 64, 128)},
};

constexpr int kLevelIndent = 20;
constexpr int kTextTop = 2;
constexpr int kRowPadding = 4;
constexpr int kMeasureHeight = 30;
constexpr int kSmallestFontPx = 20;
const QString kClosedBranch = QString::fromUtf8("\u25B6");
const QString kOpenBranch = QString::fromUtf8("\u25BC");
const QString kCheckMark = QString::fromUtf8("\u2714");

QFont ListFont()
{
    QFont font("Arial");
    font.setPixelSize(CInflightListCtrl::kFontHeight);
    font.setWeight(QFont::Normal);
    return font;
}

// The list's font, smaller for a text with a word wider than its room: a
// word cannot wrap, and cut at the tile's edge it reads as another
// ("Obstructi"). The room keeps a few pixels clear of the edge.
QFont FontFitting(const QString& text, int roomPx)
{
    QFont font = ListFont();
    const int fitPx = roomPx - CInflightListCtrl::kEdgeRoomPx;
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Captures the font by reference, so each call measures with the size set last.
    const auto widestPx = [&] {
        const QFontMetrics metrics(font);
        int widest = 0;
        for (const QString& word : words)
            widest = std::max(widest, metrics.horizontalAdvance(word));
        return widest;
    };
    int wordPx = widestPx();
    if (wordPx <= fitPx || fitPx <= 0)
        return font;
    // Advances do not shrink exactly with the size.
    for (int sizePx = std::max(kSmallestFontPx, CInflightListCtrl::kFontHeight * fitPx / wordPx);
         sizePx >= kSmallestFontPx; --sizePx) {
        // The first guess scales by width and then steps down a pixel at a time. A word 200 wide
        // with 150 to fit starts at 38 * 150 / 200 = 28. If nothing fits, the font stays at
        // kSmallestFontPx.
        font.setPixelSize(sizePx);
        if (widestPx() <= fitPx)
            break;
    }
    return font;
}

QFont GlyphFont()
{
    QFont font("Arial");
    font.setPixelSize(36);
    font.setWeight(QFont::ExtraBold);
    return font;
}

CButtonEx* PagingButton(QWidget* parent, int id, const char* caption)
{
    CButtonEx* button = MakeWideButton(parent, id, caption);
    button->hide();
    return button;
}

}  // namespace

// Starts with one column, which is also the default stretch column, so a plain menu needs no
// column setup. The paging buttons stay hidden until a layout finds something to scroll.
CInflightListCtrl::CInflightListCtrl(QWidget* parent, int id)
    : QWidget(parent), m_id(id), m_columns(1)
{
    setObjectName("InfoWndList");
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetColorScheme(0);
    m_pUp = PagingButton(this, kUpId, "Up");
    m_pDown = PagingButton(this, kDownId, "Down");
    m_pUp->SetCommandHandler([this](int) { PageUp(); });
    m_pDown->SetCommandHandler([this](int) { PageDown(); });
}

CInflightListCtrl::~CInflightListCtrl() = default;

void CInflightListCtrl::SetColorScheme(int scheme)
{
    if (scheme < 0 || scheme >= static_cast<int>(std::size(kSchemes)))
        return;
    const SColourScheme& colours = kSchemes[scheme];
    m_text = colours.text;
    m_selectedText = colours.selectedText;
    m_background = colours.background;
    m_selectedBackground = colours.selectedBackground;
}

void CInflightListCtrl::SetColumnCount(int count)
{
    // Every column starts afresh with width -1 and format 0, so widths and formats must be set
    // after the count. A negative count gives no columns.
    m_columns.assign(static_cast<std::size_t>(std::max(count, 0)), SColumn{});
}

void CInflightListCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < static_cast<int>(m_columns.size()))
        m_columns[static_cast<std::size_t>(column)].width = width;
}

void CInflightListCtrl::SetColumnFormat(int column, int format)
{
    if (column >= 0 && column < static_cast<int>(m_columns.size()))
        m_columns[static_cast<std::size_t>(column)].format = format;
}

int CInflightListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column)].width
                                                                       : 0;
}

// Lays out after each row, which measures all showing rows again; a long list is filled more
// cheaply through InsertItem with recalc false.
CInflightListItem* CInflightListCtrl::AddItem(const std::string& text)
{
    CInflightListItem* item = m_items.AddItem(text);
    m_scroll.ForgetPressedRow();
    RecalcLayout();
    update();
    return item;
}

CInflightListItem* CInflightListCtrl::InsertItem(const std::string& text, CInflightListItem* parent,
                                                 std::intptr_t data, bool recalc, int hasChildren)
{
    // The selection stays on its item wherever the new row goes.
    const CInflightListItem* selected = m_items.GetItem(m_selected);
    CInflightListItem* item = m_items.InsertItem(text, parent, data, hasChildren);
    m_selected = selected ? m_items.IndexOf(selected) : -1;
    // A row pressed before now may stand elsewhere: the release taps none.
    m_scroll.ForgetPressedRow();
    // Without this, row heights and scroll range stay as they were until the owner calls
    // RecalcLayout.
    if (recalc)
        RecalcLayout();
    update();
    return item;
}

void CInflightListCtrl::DeleteAllItems()
{
    m_selected = -1;
    m_scroll.ForgetPressedRow();
    m_items.DeleteAll();
}

int CInflightListCtrl::DeleteChildItems(CInflightListItem* item)
{
    m_scroll.ForgetPressedRow();
    // A selected row that goes takes the selection with it; one that stays
    // keeps it wherever the deletion moves it.
    const CInflightListItem* selected = m_items.GetItem(m_selected);
    // Looks for the item among the ancestors of the selected row, at any depth. This has to come
    // before the deletion, while the row and its parents still exist.
    for (const CInflightListItem* above = selected ? selected->GetParent() : nullptr; above; above = above->GetParent()) {
        if (above == item)
            selected = nullptr;
    }
    const int count = m_items.DeleteChildItems(item);
    m_selected = selected ? m_items.IndexOf(selected) : -1;
    // Neither lays out nor repaints; the caller does so when its changes are complete.
    return count;
}

std::intptr_t CInflightListCtrl::GetItemData(int index) const
{
    const CInflightListItem* item = m_items.GetItem(index);
    // A missing row and a row whose data is 0 give the same answer.
    return item ? item->m_data : 0;
}

// Does not measure the row again: a text that wraps to more lines needs a RecalcLayout to get its
// height.
void CInflightListCtrl::SetItemText(int index, int column, const std::string& text)
{
    if (CInflightListItem* item = m_items.GetItem(index))
        item->SetText(column, text);
}

// A picture takes the place of the column's text, both in the row's height and in the painting.
void CInflightListCtrl::SetItemImage(int index, int column, const CGDImage* image)
{
    if (CInflightListItem* item = m_items.GetItem(index))
        item->SetImage(column, image);
}

void CInflightListCtrl::RemoveItemImage(int index, int column)
{
    if (CInflightListItem* item = m_items.GetItem(index))
        item->RemoveImage(column);
}

void CInflightListCtrl::SetItemEnabled(int index, int flag)
{
    if (CInflightListItem* item = m_items.GetItem(index))
        item->m_enabled = flag;
}

void CInflightListCtrl::SetItemCheckMark(CInflightListItem* item, int flag)
{
    if (item)
        item->m_checkMark = flag;
}

void CInflightListCtrl::ExpandItem(CInflightListItem* item)
{
    if (!item)
        return;
    item->m_expanded = 1;
    // The children join the showing rows, so the total height and the scroll range change with
    // them.
    RecalcLayout();
}

void CInflightListCtrl::SetSelectedIndex(int index)
{
    m_selected = m_items.GetItem(index) ? index : -1;
    update();
}

void CInflightListCtrl::ScrollToItem(int index)
{
    int top = 0;
    // Heights of 50, 50 and 60 put the third row's top at 100. For a row hidden in a closed
    // branch, the sum stops at the next showing row.
    for (int row : m_items.VisibleRows()) {
        if (row >= index)
            break;
        top += m_items.GetItem(row)->m_height;
    }
    m_scroll.SetPos(index == 0 ? 0 : top);
    update();
}

bool CInflightListCtrl::IsUpShown() const
{
    // Asks for the button's own hidden flag, not its visibility on screen, which would be false
    // whenever the list itself is not shown.
    return !m_pUp->isHidden();
}

bool CInflightListCtrl::IsDownShown() const
{
    return !m_pDown->isHidden();
}

void CInflightListCtrl::SetScrollPos(int pos)
{
    m_scroll.SetPos(pos);
    UpdatePagingButtons();
    update();
}

void CInflightListCtrl::PageUp()
{
    if (m_items.GetSize() > 0)
        SetScrollPos(m_scroll.GetPos() - m_scroll.GetPage());
}

void CInflightListCtrl::PageDown()
{
    if (m_items.GetSize() > 0)
        SetScrollPos(m_scroll.GetPos() + m_scroll.GetPage());
}

// The tallest column sets the height of the row. The index must name an existing row, as the item
// is not tested for null.
int CInflightListCtrl::RowHeight(int index) const
{
    const CInflightListItem* item = m_items.GetItem(index);
    int height = 0;
    int x = Margin();
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
        const int right = x + m_columns[static_cast<std::size_t>(column)].width;
        int content = 0;
        if (const CGDImage* image = item->GetImage(column)) {
            content = image->GetHeight();
        } else {
            // The indent takes room from the text, as the right edge stays put. At level 1 with a
            // margin of 50 and a width of 200, the text runs from 70 to 250 and wraps at 180
            // pixels.
            const int left = kLevelIndent * item->GetLevel() + x;
            const QRect box(left, 0, std::max(right - left, 1), kMeasureHeight);
            const QString text = ToQString(item->GetText(column));
            // The box only fixes the wrap width; wrapped text may grow below it. The box starts at
            // 0, so the bottom plus 1 is the height: a bottom of 83 gives 84, and 88 with the
            // padding. Compose must use the same font, width and flags, or its text will not match
            // the row.
            content = QFontMetrics(FontFitting(text, box.width()))
                          .boundingRect(box, Qt::TextWordWrap | m_columns[static_cast<std::size_t>(column)].format, text)
                          .bottom() + 1;
        }
        height = std::max(height, content + kRowPadding);
        x = right;
    }
    return height;
}

// The order matters: the heights give the total, the total gives the scroll range, and the buttons
// read that range.
void CInflightListCtrl::RecalcLayout()
{
    const int total = m_items.Layout([&](int index) { return RowHeight(index); });
    // A page is shorter than the widget by the strip of the paging buttons, so that the last row
    // can be scrolled clear of them.
    m_scroll.SetRange(total, PageHeight());
    UpdatePagingButtons();
    update();
}

void CInflightListCtrl::StretchColumn()
{
    if (m_stretchColumn < 0 || m_stretchColumn >= static_cast<int>(m_columns.size()))
        return;
    int others = 0;
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
        if (column != m_stretchColumn)
            others += m_columns[static_cast<std::size_t>(column)].width;
    }
    // With a list 400 wide, a margin of 50 and another column of 100, this column gets 250. Other
    // columns that are too wide can make it zero or negative, which the measuring and painting
    // code clamps.
    m_columns[static_cast<std::size_t>(m_stretchColumn)].width = width() - Margin() - others;
}

void CInflightListCtrl::UpdatePagingButtons()
{
    const bool up = m_scroll.CanPageUp();
    const bool down = m_scroll.CanPageDown(height());
    m_pUp->EnableButton(kUpId, up);
    m_pDown->EnableButton(kDownId, down);
    // Both buttons come and go together; at either end of the list the one that cannot move is
    // shown disabled.
    m_pUp->setVisible(up || down);
    m_pDown->setVisible(up || down);
}

void CInflightListCtrl::resizeEvent(QResizeEvent*)
{
    const int w = width();
    const int h = height();
    if (w == 0 || h == 0)
        return;
    m_pUp->setGeometry(0, h - kPagingHeight, w / 2, kPagingHeight);
    // The right button takes the odd pixel: a width of 401 gives 200 and 201, with no gap at the
    // edge.
    m_pDown->setGeometry(w / 2, h - kPagingHeight, w - w / 2, kPagingHeight);
    // The column must have its new width before the layout, since the row heights depend on where
    // the text wraps.
    StretchColumn();
    RecalcLayout();
}

void CInflightListCtrl::Compose(QImage& buffer) const
{
    const int w = buffer.width();
    const int h = buffer.height();
    buffer.fill(m_background);
    QPainter painter(&buffer);
    const int pos = m_scroll.GetPos();
    std::vector<std::pair<int, int>> greyed;   // top and height of disabled rows
    int sum = 0;
    for (int index : m_items.VisibleRows()) {
        const CInflightListItem* item = m_items.GetItem(index);
        const int rowHeight = item->m_height;
        sum += rowHeight;
        // Skips rows that end above the view. At position 120 with rows of 50, the first two end
        // at 50 and 100 and are skipped; the third ends at 150 and is drawn from -20, partly cut
        // off.
        if (sum < pos)
            continue;
        const int top = sum - pos - rowHeight;
        const bool selected = index == m_selected;
        painter.fillRect(0, top, w, rowHeight, selected ? m_selectedBackground : m_background);
        painter.setPen(Qt::white);
        painter.drawLine(0, top, w, top);
        const QColor textColour = selected ? m_selectedText : m_text;
        painter.setPen(textColour);
        if (item->m_hasChildren) {
            painter.setFont(GlyphFont());
            // The branch glyph stands in the margin, shifted by the row's level just as its text
            // is.
            painter.drawText(QRect(kLevelIndent * item->GetLevel(), top + kTextTop, Margin(), rowHeight),
                             Qt::AlignVCenter | Qt::AlignLeft, item->m_expanded ? kOpenBranch : kClosedBranch);
        }
        int x = Margin();
        for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
            const SColumn& layout = m_columns[static_cast<std::size_t>(column)];
            const int right = x + layout.width;
            if (const CGDImage* image = item->GetImage(column)) {
                PaintGDImage(painter, QPoint(x + 1, top + kTextTop), *image);
            } else {
                const int left = kLevelIndent * item->GetLevel() + x;
                const QString text = ToQString(item->GetText(column));
                painter.setFont(FontFitting(text, right - left));
                painter.drawText(QRect(left, top + kTextTop, std::max(right - left, 0), rowHeight),
                                 Qt::TextWordWrap | layout.format, text);
            }
            x = right;
        }
        if (item->m_checkMark) {
            painter.setFont(GlyphFont());
            painter.setPen(QColor(0, 255, 0));
            // The mark ends where the first column starts. With the wide margin it begins at 23,
            // which leaves room for a top-level branch glyph on its left.
            painter.drawText(QRect(Margin() - 27, top + 5, 27, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                             kCheckMark);
        }
        painter.setPen(Qt::black);
        painter.drawLine(0, top + rowHeight - 1, w, top + rowHeight - 1);
        if (!item->m_enabled)
            greyed.emplace_back(top, rowHeight);
        // A row that starts within the lowest kPagingHeight pixels is still drawn, but none after
        // it.
        if (top > h - kPagingHeight)
            break;
    }
    // The painter must let go of the image before its pixels are written directly. The cast to
    // QRgb below relies on the 32-bit format that paintEvent chooses.
    painter.end();
    // A disabled row shows a one-pixel grey checkerboard over its width.
    const QRgb grey = qRgb(128, 128, 128);
    for (const auto& [top, rowHeight] : greyed) {
        for (int y = std::max(top, 0); y < std::min(top + rowHeight, h); ++y) {
            auto* line = reinterpret_cast<QRgb*>(buffer.scanLine(y));
            for (int x = y % 2; x < w; x += 2)
                line[x] = grey;
        }
    }
}

void CInflightListCtrl::paintEvent(QPaintEvent*)
{
    if (width() == 0 || height() == 0)
        return;
    // Made for each paint: a list shown for the whole flight would hold a
    // picture of its size between paints, as often as once a second.
    QImage buffer(width(), height(), QImage::Format_RGB32);
    Compose(buffer);
    QPainter(this).drawImage(0, 0, buffer);
}

void CInflightListCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    NotifyPressed();
    const int y = event->position().toPoint().y();
    // The finger's height is within the widget, while rows are found within the whole list, so the
    // scroll position is added: at position 120, a press at 40 looks up 160.
    m_scroll.Press(y, m_items.RowAt(y + m_scroll.GetPos()));
    update();
}

void CInflightListCtrl::NotifyPressed()
{
    // Inside a tile the tile is what the page asks about; elsewhere the
    // window that hosts the list answers for it.
    if (!NotifyTilePressed(this))
        NotifyApp(inflight::kWindowPressed, this);
}

void CInflightListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    if (m_scroll.Move(event->position().toPoint().y()))
        update();
}

void CInflightListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // A press with another button never reached the scroll object, so its release alone does
    // nothing here.
    if (!m_scroll.IsPressed())
        return;
    // A negative row means no tap; the scrolling done by the drag still needs the buttons brought
    // up to date.
    const int tapped = m_scroll.Release(event->position().toPoint().y());
    UpdatePagingButtons();
    if (tapped >= 0)
        OnTap(tapped);
    update();
}

void CInflightListCtrl::OnTap(int row)
{
    CInflightListItem* item = m_items.GetItem(row);
    if (!item || !item->m_enabled)
        return;
    m_selected = row;
    // Flips for a row without children too; the branch glyph is drawn only where m_hasChildren is
    // set.
    item->m_expanded = item->m_expanded ? 0 : 1;
    RecalcLayout();
    SInflightListNotify notify;
    notify.from = this;
    notify.idFrom = m_id;
    notify.level = item->GetLevel();
    notify.data = item->m_data;
    notify.item = item;
    notify.value = item->m_value;
    // The handler comes last, after selection and layout are settled, because the owner may
    // rebuild the rows in it. Do not touch the item after this call: it may be gone.
    if (m_onNotify)
        m_onNotify(notify);
}
