#pragma once
// A modeless GPS window's place on the desktop, kept in the profile section
// "MovingMap": a saved place that would put the window partly off the
// desktop is ignored and the window centred.

#include <string>

class CRegistryProfile;
class QWidget;

void RestorePosition(QWidget& window, const CRegistryProfile* profile, const std::string& leftKey,
                     const std::string& topKey);
void SavePosition(const QWidget& window, CRegistryProfile* profile, const std::string& leftKey,
                  const std::string& topKey);
