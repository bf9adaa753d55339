/*
 * Stacks captioned buttons and spacers into columns inside one key host, a child widget that holds
 * all the buttons. Adding an entry only records its height and captions; RecalcButtons then gives
 * the buttons their places and must run after the entries or the width change. It also fits the
 * captions again, since their size depends on the column width.
 */
#include "BaseStatusWnd.h"

#include "ButtonEx.h"
#include "ButtonLooks.h"
#include "InFlightLayout.h"
#include "RgbColours.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr char kPicture[] = "ifbuttonwide3.png";
// Caption sizes are of the key picture's design, 256 pixels high: 40 drew
// a 45-pixel row's caption 7 pixels high. Each caption is as large as its
// row and column allow, never smaller than that.
constexpr int kOneLineCaptionSize = 80;
constexpr int kTwoLineCaptionSize = 62;
constexpr int kSmallestCaptionSize = 40;

}  // namespace

CBaseStatusWnd::CBaseStatusWnd(QWidget* parent) : QWidget(parent), m_pButtons(new CButtonEx(this, -1)) {}

CBaseStatusWnd::~CBaseStatusWnd() = default;

void CBaseStatusWnd::SetCommandHandler(std::function<void(int)> handler)
{
    m_pButtons->SetCommandHandler(std::move(handler));
}

void CBaseStatusWnd::AddButton(int id, const std::string& line1, const std::string& line2, bool checkable)
{
    m_pButtons->AddButton(id);
    m_pButtons->SetButtonImage(id, kPicture);
    m_pButtons->SetButtonHighlightable(id, checkable);
    m_entries.push_back({id, kRowHeight, line1, line2});
    // A first caption for the default column width; RecalcButtons fits it again to the real one.
    SetCaption(m_entries.back(), kColumnWidth);
}

void CBaseStatusWnd::AddSpacer(int height)
{
    // Id 0 marks a spacer, so a button with that id would never be given a place.
    m_entries.push_back({0, height, "", ""});
}

void CBaseStatusWnd::RemoveAll()
{
    // The command handler is held by the key host and goes with it, so it has to be set again
    // afterwards.
    delete m_pButtons;
    m_pButtons = new CButtonEx(this, -1);
    m_entries.clear();
}

int CBaseStatusWnd::GetTotalHeight() const
{
    int total = 0;
    for (const SEntry& entry : m_entries)
        total += entry.height;
    return total;
}

int CBaseStatusWnd::ColumnsForHeight(int height) const
{
    return StatusColumns(GetTotalHeight(), height);
}

void CBaseStatusWnd::RecalcButtons(int areaHeight)
{
    const int columns = ColumnsForHeight(areaHeight);
    // Rounded up so that the columns together hold everything: ten 45-pixel rows in 3 columns give
    // (450 + 2) / 3 = 150.
    const int perColumn = (GetTotalHeight() + columns - 1) / columns;
    const int columnWidth = width() / columns;
    int column = 0;
    int y = 0;
    int used = 0;
    for (const SEntry& entry : m_entries) {
        // With that share of 150, a fourth row would reach 180 and starts a new column. The last
        // column takes whatever is left, so the rows fall 3, 3 and 4. An entry taller than the
        // share stays at the top of its column instead of leaving an empty one behind.
        if (y > 0 && y + entry.height > perColumn && column + 1 < columns) {
            ++column;
            y = 0;
        }
        if (entry.id) {
            m_pButtons->SetButtonRect(entry.id, {column * columnWidth, y, (column + 1) * columnWidth, y + entry.height});
            SetCaption(entry, columnWidth);
        }
        y += entry.height;
        used = std::max(used, y);
    }
    // The key host covers the buttons only, so the menu's grey shows below them.
    m_pButtons->setGeometry(0, 0, width(), std::min(used, areaHeight));
    m_pButtons->show();
}

void CBaseStatusWnd::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor(192, 192, 192));
}

void CBaseStatusWnd::SetCaption(const SEntry& entry, int widthPx)
{
    const bool twoLines = !entry.line2.empty();
    // Both lines get one common size that suits the longer of them.
    const int size = CaptionSizeFitting(kPicture, {widthPx, entry.height}, {entry.line1, entry.line2},
                                        twoLines ? kTwoLineCaptionSize : kOneLineCaptionSize, kSmallestCaptionSize);
    m_pButtons->SetButtonCaption(entry.id, kWhite, entry.line1, size, entry.line2, twoLines ? size : -1);
}
