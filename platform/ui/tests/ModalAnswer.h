#pragma once
// Answers the next modal window in the user's place: once one is up, hands
// it to answer, which closes it. Runs on the main thread's event loop; an
// answer still waiting when its test ends is dropped by DropModalAnswers,
// lest it answer a window of the next test.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void AnswerNextModal(std::function<void(QWidget* modal)> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("ModalAnswer"));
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

// Drops the answers still waiting for a modal window; returns how many.
inline int DropModalAnswers()
{
    if (!qApp)
        return 0;
    int dropped = 0;
    for (QTimer* poll : qApp->findChildren<QTimer*>(QStringLiteral("ModalAnswer"), Qt::FindDirectChildrenOnly)) {
        dropped += poll->isActive() ? 1 : 0;
        delete poll;
    }
    return dropped;
}
