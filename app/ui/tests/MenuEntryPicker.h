#pragma once
// Picks an entry of a main window's menu bar as the pilot does, and hands the
// modal window it opens to answer, which closes it.

#include "ModalAnswer.h"
#include "Types.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>

inline void PickMenuEntry(const QMainWindow& window, const QString& popup, UINT id,
                          const std::function<void(QWidget*)>& answer)
{
    QAction* entry = nullptr;
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->text() != popup)
            continue;
        Q_EMIT menu->menu()->aboutToShow();
        for (QAction* action : menu->menu()->actions()) {
            if (action->data().toUInt() == id)
                entry = action;
        }
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());
    bool answered = false;
    AnswerNextModal([&](QWidget* modal) {
        answered = true;
        answer(modal);
    });
    entry->trigger();
    EXPECT_TRUE(answered);
}
