#pragma once
// Waits for a web view's page to show a text. The page's text is asked for
// again only once its last answer came back: a request on every turn of the
// event loop queues hundreds in the page's process, and the page being
// loaded waits behind them for seconds.

#include "PacedWait.h"

#include <QString>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

// True once the page's text contains wanted; the last text read is left in
// *last when given.
inline bool WaitForPageText(QWebEngineView& browser, const QString& wanted, int timeoutMs, QString* last = nullptr)
{
    struct SReading {
        QString text;
        bool asked = false;
    };
    const auto reading = std::make_shared<SReading>();
    const bool shown = QWaitForPaced(
        [&] {
            if (!reading->asked) {
                reading->asked = true;
                browser.page()->toPlainText([reading](const QString& plain) {
                    reading->text = plain;
                    reading->asked = false;
                });
            }
            return reading->text.contains(wanted);
        },
        timeoutMs, 10);
    if (last)
        *last = reading->text;
    return shown;
}
