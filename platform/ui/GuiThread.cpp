#include "GuiThread.h"

#include <QCoreApplication>
#include <QThread>

bool RunOnGuiThread(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (QThread::currentThread() == app->thread()) {
        work();
        return true;
    }
    return QMetaObject::invokeMethod(app, work, Qt::BlockingQueuedConnection);
}
