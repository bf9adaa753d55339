#pragma once
// Checks of how an application's event loop ends.

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

// True when an event loop begun now turns until it is asked to end. An end
// of the application asked while no loop turned leaves Qt ending every loop
// after it at once, so a dialog shown next would return unanswered.
inline bool AnEventLoopTurns()
{
    QEventLoop loop;
    bool turned = false;
    QTimer::singleShot(0, &loop, [&] {
        turned = true;
        loop.quit();
    });
    loop.exec();
    return turned;
}

// Calls run, which turns the application's loop, and tells whether that loop
// ended by itself within the time; if not, the loop is ended for it.
inline bool EndsWithin(int milliseconds, const std::function<void()>& run)
{
    bool hung = false;
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [&] {
        hung = true;
        QCoreApplication::exit(1);
    });
    hang.start(milliseconds);
    run();
    return !hung;
}
