#pragma once
// The requests that bring home the winds aloft and METARs of the whole
// country: twelve abbreviated briefings by state, each asking for the "FD"
// and "METAR" products only, in FAA format, without FDC NOTAMs.

#include <string>

class CCoreList;
class CDuatsPrefs;
class CEntireRouteList;
class CRegistryProfile;

// A new list the caller owns with its requests (SafeDeleteList). The pilot's
// product choice in the profile is left as it was. Throws CFileException when
// the program's product file cannot be read.
CCoreList* MakeWeatherImportRequests(const std::string& applicationFolder, const CDuatsPrefs& prefs,
                                     CRegistryProfile* profile, const CEntireRouteList* trip);
// The host takes a registration beginning with a letter from B to Y; any
// other is sent upper-cased behind an "N".
std::string ImportAircraftId(const std::string& registration);
