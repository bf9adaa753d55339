#include "ScreenRoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize ScreenRoomFor(const QWidget& window)
{
    constexpr int kFrameAllowance = 40;
    const QScreen* shown = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return shown->availableGeometry().size() - QSize(kFrameAllowance, kFrameAllowance);
}
