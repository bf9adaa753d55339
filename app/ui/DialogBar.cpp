#include "DialogBar.h"

#include "ReadableTitle.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Dialog units of the dialogs' 8-point face: 4 to 6 pixels across, 8 to 13 down.
int DluToPixelsX(int dlu)
{
    return dlu * 6 / 4;
}

int DluToPixelsY(int dlu)
{
    return dlu * 13 / 8;
}

// The place moved just enough to lie wholly on the primary screen, unless it
// already lies wholly on some screen.
QRect OnAScreen(QRect place)
{
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place))
            return place;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary)
        return place;
    const QRect area = primary->availableGeometry();
    place.moveLeft(std::clamp(place.left(), area.left(), std::max(area.left(), area.right() - place.width() + 1)));
    place.moveTop(std::clamp(place.top(), area.top(), std::max(area.top(), area.bottom() - place.height() + 1)));
    return place;
}

} // namespace

void CDialogBar::Create(QWidget* parent, UINT templateId, int widthDlu, int heightDlu)
{
    setParent(parent, Qt::Tool);
    m_nTemplateId = templateId;
    resize(DluToPixelsX(widthDlu), DluToPixelsY(heightDlu));
}

void CDialogBar::SetTitle(const char* title)
{
    setWindowTitle(QString::fromLatin1(title));
    KeepTitleReadable(*this);
}

void CDialogBar::FloatAt(int x, int y)
{
    QRect place = frameGeometry();
    place.moveTo(x, y);
    move(OnAScreen(place).topLeft());
}

void CDialogBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only a shown window knows its frame: the place is checked again with it.
    const QRect place = frameGeometry();
    const QRect fitted = OnAScreen(place);
    if (fitted != place)
        move(fitted.topLeft());
}
