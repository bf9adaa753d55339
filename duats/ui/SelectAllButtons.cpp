/*
 * Makes both buttons from one table of id, caption and the state each gives the rows.
 */
#include "SelectAllButtons.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <tuple>

QHBoxLayout* MakeSelectAllButtons(QListWidget* list, QWidget* parent)
{
    auto* buttons = new QHBoxLayout;
    for (const auto& [id, text, select] : {std::tuple{1088, "Select All", true}, std::tuple{1089, "Clear All", false}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), parent);
        button->setObjectName(QString::number(id));
        // The list is the connection's context, so the connection ends with the list and a click
        // cannot reach a deleted one.
        QObject::connect(button, &QPushButton::clicked, list, [list, select = select] {
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setSelected(select);
        });
        buttons->addWidget(button);
    }
    return buttons;
}
