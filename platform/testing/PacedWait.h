#pragma once
// Waits for a condition that is costly to ask, such as a grab of a window
// the web engine or the GL driver draws, counted pixel by pixel.
// QTest::qWaitFor asks at every turn of the event loop: a question that takes
// longer than the turn leaves the thread little time for the drawing it
// waits for, and under the sanitizers the page then shows many seconds late.
// Here the condition is asked at most every intervalMs, and events are
// processed in between.

#include <QDeadlineTimer>
#include <QTest>

#include <algorithm>

template <typename Condition>
bool QWaitForPaced(Condition condition, int timeoutMs, int intervalMs = 100)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        QTest::qWait(static_cast<int>(std::min<qint64>(intervalMs, deadline.remainingTime())));
    }
}
