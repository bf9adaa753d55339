#pragma once
// Waits for a condition while the thread's event loop runs. QTest::qWaitFor
// sleeps 10 ms between its passes over the events and asks the condition
// after every pass: the web engine's processes, which answer each other
// through this loop, then wait up to 10 ms at every step of a page load
// (seconds a page), and a condition that is costly to ask, such as a grab of
// a window the web engine or the GL driver draws, counted pixel by pixel,
// leaves the thread little time for the drawing it waits for. Here the loop
// takes each event as it comes and the condition is asked every intervalMs.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

template <typename Condition>
bool QWaitForPaced(Condition condition, int timeoutMs, int intervalMs = 100)
{
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer ask;
    ask.setSingleShot(true);
    bool met = false;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        // As qWaitFor does: objects deleted later go at each pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        met = condition();
        if (met || deadline.hasExpired())
            loop.quit();
        else
            ask.start(static_cast<int>(std::min<qint64>(intervalMs, deadline.remainingTime())));
    });
    ask.start(std::min(intervalMs, timeoutMs));
    loop.exec();
    return met;
}
