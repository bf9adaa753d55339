#pragma once
// What the aircraft list does to the profiles, the trip and the preferences:
// profiles listed in place of the one with the same file, deleted with their
// files, read from files elsewhere. The trip never keeps a profile that left
// the list: it flies the profile that replaced it, or else the first one.

#include <string>

class CAircraft;
class CAircraftList;
class CAllPrefs;
class CEntireRouteList;

class CAircraftProfiles {
public:
    // trip and prefs may be null.
    CAircraftProfiles(CAircraftList& list, CEntireRouteList* trip, CAllPrefs* prefs);

    CAircraftList& GetList() const { return m_list; }
    CEntireRouteList* GetTrip() const { return m_pTrip; }

    // Lists a saved profile (the list owns it) in place of any listed one
    // with the same file, in any letter case; the preferences learn its file.
    void Put(CAircraft* profile);
    // Removes the profile with that index, its file and itself; the
    // preferences forget the file. False, with nothing changed, for the last
    // profile listed or when its file is still there after it could not be
    // deleted.
    bool Delete(int index);
    // Reads and lists the profile of a file; false when it does not read or
    // its file is listed already.
    bool AddFromFile(const std::string& path);

    // Copies a profile's file to a new one; false when the target exists or
    // cannot be written.
    static bool CopyProfileFile(const std::string& from, const std::string& to);
    // A path typed without an extension gets ".acft".
    static std::string CompletePath(const std::string& path);

private:
    // Moves the trip off a profile about to go to next (null: the first other).
    void ReleaseFromTrip(const CAircraft* leaving, CAircraft* next);

    CAircraftList& m_list;
    CEntireRouteList* m_pTrip;
    CAllPrefs* m_pPrefs;
};
