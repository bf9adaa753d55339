#include "QuickSceneRelease.h"

#include "FreeMemoryGiveBack.h"
#include "SlotByName.h"

#include <QChildEvent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// Set on a Qt Quick widget while its picture is let go.
const char* const kPictureDropped = "qzPictureDropped";
const char* const kDropSlot = "destroyFramebufferObject";
const char* const kMakeSlot = "createFramebufferObject";

bool DrawnInSoftware(const QQuickWidget& quick)
{
    const QSGRendererInterface* renderer = quick.quickWindow()->rendererInterface();
    return renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
}

// Drawn in software, a Qt Quick widget paints its scene into a picture of
// its own size, which it keeps while hidden whatever its scene does. Its own
// slots let it go and make it anew; shown, the widget draws the whole scene
// into the new picture before it is painted. A Qt without both keeps the
// picture: one it could let go but not make again would show nothing.
bool DropPicture(QQuickWidget& quick)
{
    if (!DrawnInSoftware(quick) || !HasSlot(quick, kMakeSlot) || !CallSlotIfThere(quick, kDropSlot))
        return false;
    quick.setProperty(kPictureDropped, true);
    return true;
}

void RemakePicture(QQuickWidget& quick)
{
    if (!quick.property(kPictureDropped).toBool())
        return;
    quick.setProperty(kPictureDropped, QVariant());
    CallSlotIfThere(quick, kMakeSlot);
}

// A child is told of when added and again when polished, before it is first
// shown: one made with its parent is not yet a Qt Quick widget when added.
// The Qt Quick widgets found are watched as they are hidden and shown.
class CQuickSceneReleaser : public QObject
{
public:
    using QObject::QObject;

    void Watch(QObject* object)
    {
        auto* quick = qobject_cast<QQuickWidget*>(object);
        if (!quick)
            return;
        quick->quickWindow()->setPersistentSceneGraph(false);
        quick->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
            Watch(static_cast<QChildEvent*>(event)->child());
            break;
        case QEvent::Hide:
            if (auto* quick = qobject_cast<QQuickWidget*>(watched); quick && DropPicture(*quick))
                GiveBackFreeMemorySoon();
            break;
        case QEvent::Show:
            if (auto* quick = qobject_cast<QQuickWidget*>(watched))
                RemakePicture(*quick);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void ReleaseQuickScenesWhileHidden(QWidget& host)
{
    auto* releaser = new CQuickSceneReleaser(&host);
    for (QQuickWidget* quick : host.findChildren<QQuickWidget*>())
        releaser->Watch(quick);
    host.installEventFilter(releaser);
}
