#pragma once
// How the cockpit's pages open the program's preferences dialog on one of
// its pages: the application installs the opener at start, and says which
// pages the running edition has.

#include <functional>

using PreferencesOpener = std::function<void(int page)>;
using PreferencesPageOffered = std::function<bool(int page)>;

// Without offered every page is taken as there.
void SetCockpitPreferencesOpener(PreferencesOpener opener, PreferencesPageOffered offered = {});
// False without an opener, or when the edition has no such page: a button
// for those settings is greyed rather than opening some other page.
bool HasCockpitPreferences(int page);
// False, and nothing shown, when HasCockpitPreferences is false.
bool OpenCockpitPreferences(int page);
