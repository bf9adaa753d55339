/*
 * Sets the size first and centres afterwards, because the centring uses the final size; without a
 * parent, the free area of the primary screen takes its place.
 */
#include "DialogPlace.h"

#include "SizeWithinScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void PlaceDialog(QWidget& dialog, const QSize& saved)
{
    if (saved.isValid())
        dialog.resize(SavedSizeFor(dialog, saved.width(), saved.height()));
    const QWidget* parent = dialog.parentWidget();
    const QRect around = parent ? parent->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    QRect place = dialog.geometry();
    place.moveCenter(around.center());
    dialog.setGeometry(place);
}
