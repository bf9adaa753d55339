#pragma once
// Every user setting of the program: one object per preference group, a few
// loose values of its own (the "Globals": start-up choices, procedure-page
// filters, map orientation, the aircraft files) and two pieces of run-time
// state that are never stored (recently opened procedures, the latest GPS
// course). Read from and written to the preferences file, settings folder +
// "Local\prefsV6.xml"; files of older builds ("prefsV5.xml", "prefs.xml") are
// read when it is missing and never written.
//
// One store lives for the run (theAllPrefs). Whoever changes a setting saves
// the store; it is not saved when destroyed. The preferences dialog edits a
// second store made without loading and copies it back.

#include "CoreObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CAppDataPaths;
class CAptFilterPrefs;
class CDialogWndSizePrefs;
class CDirectToPrefs;
class CDirectoryLocPrefs;
class CDisplayMapPrefs;
class CDuatsPrefs;
class CDudazPrefs;
class CGPSPrefs;
class CInflightPrefs;
class CMapLayersTabPrefs;
class CMarkupNode;
class CMovingMapPrefs;
class CPlainLanguagePrefs;
class CPropSheetPrefs;
class CRecentIPList;
class CRegistryProfile;
class CSubscriptionPrefs;
class CTrafficPrefs;
class CXMLOutFile;
class CXMPrefs;
class CXercesXMLParser;

class CAllPrefs : public CCoreObject {
public:
    enum class LoadResult {
        Loaded,    // a preferences file was read
        NoFile,    // none of the three names exists: every value keeps its default
        Damaged,   // the file found is not a preferences document: nothing was read
    };

    // Makes every group with its defaults and loads the file when load is 1.
    // The folder set gives the settings folder and the receiver program's
    // place (XMPrefs); profile (may be null) gives the seeds some groups take.
    CAllPrefs(int load, const CAppDataPaths& folders, CRegistryProfile* profile);
    ~CAllPrefs() override;
    CAllPrefs(const CAllPrefs&) = delete;
    CAllPrefs& operator=(const CAllPrefs&) = delete;

    // Reads the file over the current values: what the file lacks keeps its
    // value, and aircraft files not yet listed are added. A damaged
    // "prefsV6.xml" is copied to "prefsV6-damaged.xml" beside it before the
    // next Save replaces it; the user is to be told (GetLoadResult).
    LoadResult Load();
    LoadResult GetLoadResult() const { return m_loadResult; }
    // The copy of the damaged file, empty when none was made.
    const std::string& GetDamagedCopyPath() const { return m_damagedCopyPath; }

    // Writes "Local\prefsV6.xml"; false when it could not be written (the
    // file found there before is then unchanged).
    bool Save() const;

    // Every group, the aircraft files and the Globals; not the recent procedures.
    void CopyFrom(const CAllPrefs& other);

    // Adds the name unless one equal without regard to case is listed, and
    // saves then. False when the save failed.
    bool AddAircraftFile(const std::string& name);
    // Removes every entry equal without regard to case and saves. False when
    // the save failed.
    bool RemoveAircraftFile(const std::string& name);
    // Callers may change the list directly, and save afterwards.
    std::vector<std::string>& GetAircraftFiles() { return m_aircraftFiles; }

    std::string GetPrefsPath() const;

    CMovingMapPrefs* GetMovingMapPrefs() const { return m_movingMap.get(); }
    CDuatsPrefs* GetDuatsPrefs() const { return m_duats.get(); }
    CGPSPrefs* GetGPSPrefs() const { return m_gps.get(); }
    CAptFilterPrefs* GetNearestFilter() const { return m_nearestFilter.get(); }
    CAptFilterPrefs* GetEmergencyFilter() const { return m_emergencyFilter.get(); }
    CInflightPrefs* GetInflightPrefs() const { return m_inflight.get(); }
    CRecentIPList* GetRecentIPList() const { return m_recentIPs.get(); }
    CDudazPrefs* GetDudazPrefs() const { return m_dudaz.get(); }
    CSubscriptionPrefs* GetSubscriptionPrefs() const { return m_subscriptions.get(); }
    CTrafficPrefs* GetTrafficPrefs() const { return m_traffic.get(); }
    CDirectToPrefs* GetDirectToPrefs() const { return m_directTo.get(); }
    CPlainLanguagePrefs* GetPlainLanguagePrefs() const { return m_plainLanguage.get(); }
    CDirectoryLocPrefs* GetDirectoryLocPrefs() const { return m_directoryLocations.get(); }
    CDisplayMapPrefs* GetDisplayMapPrefs() const { return m_displayMap.get(); }
    CXMPrefs* GetXMPrefs() const { return m_xm.get(); }
    CPropSheetPrefs* GetPropSheetPrefs() const { return m_propSheets.get(); }
    CMapLayersTabPrefs* GetMapLayersTabPrefs() const { return m_mapLayersTabs.get(); }
    CDialogWndSizePrefs* GetDialogWndSizePrefs() const { return m_dialogWndSizes.get(); }

    // Start-up choices of the application; 0 or 1.
    int GetStartInflight() const { return m_startInflight; }
    void SetStartInflight(int value) { m_startInflight = value; }
    int GetStartRouteWizard() const { return m_startRouteWizard; }
    void SetStartRouteWizard(int value) { m_startRouteWizard = value; }
    // 0 show the launch window at every start, 1 use the saved choice.
    int GetLaunchType() const { return m_launchType; }
    void SetLaunchType(int value) { m_launchType = value; }
    // 0 route wizard, 1 route planner, 2 in-flight, 3 plain language.
    int GetLaunchPlace() const { return m_launchPlace; }
    void SetLaunchPlace(int value) { m_launchPlace = value; }
    // 0 north up, 1 track up.
    int GetOrientation() const { return m_orientation; }
    void SetOrientation(int value) { m_orientation = value; }
    // The course in degrees of the latest GPS position; never stored.
    double GetCourse() const { return m_course; }
    void SetCourse(double degrees) { m_course = degrees; }

    // Which procedures the procedure pages list; 0 or 1.
    int GetApproachVOR() const { return m_approachVOR; }
    void SetApproachVOR(int value) { m_approachVOR = value; }
    int GetApproachNDB() const { return m_approachNDB; }
    void SetApproachNDB(int value) { m_approachNDB = value; }
    int GetApproachMinimums() const { return m_approachMinimums; }
    void SetApproachMinimums(int value) { m_approachMinimums = value; }
    int GetApproachILS() const { return m_approachILS; }
    void SetApproachILS(int value) { m_approachILS = value; }
    int GetApproachGPSRNAV() const { return m_approachGPSRNAV; }
    void SetApproachGPSRNAV(int value) { m_approachGPSRNAV = value; }
    int GetApproachDepartures() const { return m_approachDepartures; }
    void SetApproachDepartures(int value) { m_approachDepartures = value; }
    int GetApproachArrivals() const { return m_approachArrivals; }
    void SetApproachArrivals(int value) { m_approachArrivals = value; }
    int GetApproachAirportDiagrams() const { return m_approachAirportDiagrams; }
    void SetApproachAirportDiagrams(int value) { m_approachAirportDiagrams = value; }
    int GetApproachVisual() const { return m_approachVisual; }
    void SetApproachVisual(int value) { m_approachVisual = value; }

private:
    struct RecentIPListDeleter {
        void operator()(CRecentIPList* list) const;
    };
    // The Globals integers in the order they are written, with the value a
    // missing key reads as (none: the current value).
    struct GlobalKey {
        const char* name;
        int CAllPrefs::*field;
        std::optional<int> readDefault;
    };
    static const GlobalKey kGlobals[];

    void ReadGlobals(CXercesXMLParser& parser, CMarkupNode* globals);
    void WriteGlobals(CXMLOutFile& writer, CMarkupNode* globals) const;
    void KeepDamagedFile(const std::string& path);

    std::string m_settingsPath;

    std::unique_ptr<CMovingMapPrefs> m_movingMap;
    std::unique_ptr<CDuatsPrefs> m_duats;
    std::unique_ptr<CGPSPrefs> m_gps;
    std::unique_ptr<CAptFilterPrefs> m_nearestFilter;
    std::unique_ptr<CAptFilterPrefs> m_emergencyFilter;
    std::unique_ptr<CInflightPrefs> m_inflight;
    std::unique_ptr<CRecentIPList, RecentIPListDeleter> m_recentIPs;
    std::unique_ptr<CDudazPrefs> m_dudaz;
    std::unique_ptr<CSubscriptionPrefs> m_subscriptions;
    std::unique_ptr<CTrafficPrefs> m_traffic;
    std::unique_ptr<CDirectToPrefs> m_directTo;
    std::unique_ptr<CPlainLanguagePrefs> m_plainLanguage;
    std::unique_ptr<CDirectoryLocPrefs> m_directoryLocations;
    std::unique_ptr<CDisplayMapPrefs> m_displayMap;
    std::unique_ptr<CXMPrefs> m_xm;
    std::unique_ptr<CPropSheetPrefs> m_propSheets;
    std::unique_ptr<CMapLayersTabPrefs> m_mapLayersTabs;
    std::unique_ptr<CDialogWndSizePrefs> m_dialogWndSizes;

    std::vector<std::string> m_aircraftFiles;
    int m_startInflight = 0;
    int m_approachVOR = 1;
    int m_approachNDB = 1;
    int m_approachMinimums = 1;
    int m_approachILS = 1;
    int m_approachGPSRNAV = 1;
    int m_approachDepartures = 1;
    int m_approachArrivals = 1;
    int m_approachAirportDiagrams = 1;
    int m_approachVisual = 1;
    int m_startRouteWizard = 1;
    int m_launchType = 0;
    int m_launchPlace = 0;
    int m_orientation = 0;
    double m_course = 0;

    LoadResult m_loadResult = LoadResult::NoFile;
    std::string m_damagedCopyPath;
};

// The store of the run: null until the application makes it, and again after
// it is gone.
extern CAllPrefs* theAllPrefs;
