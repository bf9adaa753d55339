#include "ScreenTip.h"

#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace {

const char* const kHiderName = "ScreenTipHider";

// Watches one window for moves; a child of the window, so it goes with it.
class CTipHider : public QObject {
public:
    explicit CTipHider(QWidget* window) : QObject(window)
    {
        setObjectName(kHiderName);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move && QToolTip::isVisible())
            QToolTip::hideText();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ShowScreenTip(QWidget* owner, const QPoint& screenPos, const QString& text)
{
    QWidget* window = owner->window();
    if (!window->findChild<QObject*>(kHiderName, Qt::FindDirectChildrenOnly))
        new CTipHider(window);
    QToolTip::showText(screenPos, text, owner);
}
