/*
 * Draws a strip of equally wide tabs itself in place of the style's own tab painting. paintEvent
 * runs DrawItem over the tabs, which takes icon and caption from the tab list by index, so that
 * list must be in the same order as the bar's tabs. Without a list entry a tab falls back to its
 * own text and has no icon.
 */
#include "TabBarWnd.h"

#include "DC.h"
#include "FontList.h"
#include "GDImage.h"
#include "IconList.h"
#include "QtText.h"
#include "ShellGlobals.h"
#include "TabConfigBaseList.h"
#include "TabConfigBaseObject.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kFontHeight = 14;
constexpr int kWeightSelected = 800;
constexpr int kWeightNormal = 400;
constexpr int kIconLeft = 4;
constexpr int kIconTop = 2;
constexpr int kCaptionIndent = 20;
constexpr int kTabHeight = 25;

// Takes the font from the shared font list when there is one, else builds a similar one.
QFont TabFont(bool selected)
{
    const int weight = selected ? kWeightSelected : kWeightNormal;
    if (CFontList* fonts = ShellGlobals().fonts)
        if (QFont* font = fonts->GetFont(kFontHeight, weight, "Arial", 0, 0, 0))
            return *font;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kFontHeight);
    font.setWeight(selected ? QFont::ExtraBold : QFont::Normal);
    return font;
}

} // namespace

CTabBarWnd::CTabBarWnd(QWidget* parent) : QTabBar(parent)
{
    setObjectName(QStringLiteral("TabBarWnd"));
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(true);
    setElideMode(Qt::ElideNone);
}

QSize CTabBarWnd::tabSizeHint(int) const
{
    // Fixed-size tabs: every tab as wide as the widest caption needs.
    const QFontMetrics metrics(TabFont(true));
    int width = 0;
    for (int i = 0; i < count(); ++i)
        width = std::max(width, metrics.horizontalAdvance(tabText(i)));
    // The caption is measured in the heavier selected face, so selecting a tab does not outgrow
    // its width. A widest caption of 80 pixels gives 80 + 20 + 8 = 108.
    return {width + kCaptionIndent + 2 * kIconLeft, kTabHeight};
}

void CTabBarWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CDC dc(painter);
    for (int i = 0; i < count(); ++i)
        DrawItem(dc, i);
}

void CTabBarWnd::DrawItem(CDC& dc, int index) const
{
    QPainter& painter = dc.GetPainter();
    QRect item = tabRect(index);
    const bool selected = index == currentIndex();
    const CTabConfigBaseObject* tab = m_pTabList ? m_pTabList->GetTab(index) : nullptr;
    if (selected)
        painter.fillRect(item, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel outline falls one pixel beyond the rectangle's right and bottom, so it is shrunk
    // to stay inside the tab.
    painter.drawRect(item.adjusted(0, 0, -1, -1));
    if (tab) {
        if (const CGDImage* icon = FindIcon(tab->GetIconName()))
            icon->Draw(dc, item.left() + kIconLeft, item.top() + kIconTop);
    }
    // The caption is centred in what remains to the right of the icon.
    item.setLeft(item.left() + kCaptionIndent);
    painter.setFont(TabFont(selected));
    painter.setPen(palette().color(QPalette::WindowText));
    const QString caption = tab ? ToQString(tab->GetCaption()) : tabText(index).trimmed();
    painter.drawText(item, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

// An empty name, no icon store, an unknown name and a picture without an image all give null, and
// the tab is drawn without an icon.
const CGDImage* CTabBarWnd::FindIcon(const std::string& name)
{
    if (name.empty())
        return nullptr;
    CIconList* icons = ShellGlobals().icons;
    const CGDImage* picture = icons ? icons->FindImage(name) : nullptr;
    return picture && picture->HasImage() ? picture : nullptr;
}
