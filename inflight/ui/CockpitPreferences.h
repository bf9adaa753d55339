#pragma once
// How the cockpit's pages open the program's preferences dialog on one of
// its pages: the application installs the opener at start.

#include <functional>

using PreferencesOpener = std::function<void(int page)>;

void SetCockpitPreferencesOpener(PreferencesOpener opener);
// False, and nothing shown, without an opener.
bool HasCockpitPreferences();
bool OpenCockpitPreferences(int page);
