#include "QuickSceneRelease.h"

#include <QChildEvent>
#include <QQuickWidget>
#include <QQuickWindow>

namespace {

void LetSceneGoWhenHidden(QObject* object)
{
    if (auto* quick = qobject_cast<QQuickWidget*>(object))
        quick->quickWindow()->setPersistentSceneGraph(false);
}

// A child is told of when added and again when polished, before it is first
// shown: one made with its parent is not yet a Qt Quick widget when added.
class CQuickSceneReleaser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
            LetSceneGoWhenHidden(static_cast<QChildEvent*>(event)->child());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ReleaseQuickScenesWhileHidden(QWidget& host)
{
    for (QQuickWidget* quick : host.findChildren<QQuickWidget*>())
        LetSceneGoWhenHidden(quick);
    host.installEventFilter(new CQuickSceneReleaser(&host));
}
