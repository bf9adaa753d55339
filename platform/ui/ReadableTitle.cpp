#include "ReadableTitle.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace {

// A title bar's icon, its three buttons and the gaps around them, in lines
// of text: about 104 px beside 14 px lines under a common window manager.
constexpr int kTitleBarControlLines = 8;

} // namespace

int TitleBarWidth(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    return title.horizontalAdvance(window.windowTitle()) + kTitleBarControlLines * title.height();
}

void KeepTitleReadable(QWidget& window)
{
    // A window of fixed size widens too.
    const int neededPx = TitleBarWidth(window);
    if (window.maximumWidth() < neededPx)
        window.setMaximumWidth(neededPx);
    if (window.minimumWidth() < neededPx)
        window.setMinimumWidth(neededPx);
}
