#include "DialogPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void PlaceDialog(QWidget& dialog, const QRect& saved)
{
    if (!saved.isNull())
        dialog.setGeometry(saved);
    const QWidget* parent = dialog.parentWidget();
    const QRect around = parent ? parent->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    QRect place = dialog.geometry();
    place.moveCenter(around.center());
    dialog.setGeometry(place);
}
