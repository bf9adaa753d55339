#include "SavedPosition.h"

#include "RegistryProfile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* kSection = "MovingMap";

} // namespace

void RestorePosition(QWidget& window, const CRegistryProfile* profile, const std::string& leftKey,
                     const std::string& topKey)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    QRect place = window.frameGeometry();
    if (profile)
        place.moveTo(profile->GetProfileInt(kSection, leftKey, place.left()),
                     profile->GetProfileInt(kSection, topKey, place.top()));
    if (!profile || !desktop.contains(place))
        place.moveCenter(desktop.center());
    window.move(place.topLeft());
}

void SavePosition(const QWidget& window, CRegistryProfile* profile, const std::string& leftKey,
                  const std::string& topKey)
{
    if (!profile)
        return;
    profile->WriteProfileInt(kSection, leftKey, window.x());
    profile->WriteProfileInt(kSection, topKey, window.y());
}
