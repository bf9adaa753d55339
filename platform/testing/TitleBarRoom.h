#pragma once
// The width a window needs for a window manager's title bar to show its title
// whole: there the title stands in bold beside the bar's icon and three
// buttons, which with their gaps take about 104 px beside 14 px lines.

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

inline int TitleBarWidthFor(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics title(bold);
    return title.horizontalAdvance(window.windowTitle()) + 104 * title.height() / 14;
}
