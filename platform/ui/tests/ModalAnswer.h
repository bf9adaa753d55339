#pragma once
// Answers the next modal window in the user's place: once one is up, hands
// it to answer, which closes it. Runs on the main thread's event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void AnswerNextModal(std::function<void(QWidget* modal)> answer)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start(5);
}
