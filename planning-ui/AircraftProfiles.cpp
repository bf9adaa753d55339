#include "AircraftProfiles.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "AllPrefs.h"
#include "AtomicFile.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "Path.h"

#include <filesystem>

CAircraftProfiles::CAircraftProfiles(CAircraftList& list, CEntireRouteList* trip, CAllPrefs* prefs)
    : m_list(list), m_pTrip(trip), m_pPrefs(prefs)
{
}

void CAircraftProfiles::Put(CAircraft* profile)
{
    const std::string path = profile->GetFilePath();
    if (const CAircraft* replaced = m_list.FindByFileName(path))
        ReleaseFromTrip(replaced, profile);
    m_list.RemoveByFileName(path);
    m_list.Add(profile);
    if (m_pPrefs)
        m_pPrefs->AddAircraftFile(path);
}

bool CAircraftProfiles::Delete(int index)
{
    CAircraft* profile = m_list.GetAircraft(index);
    if (!profile || m_list.GetSize() < 2)
        return false;
    const std::string path = profile->GetFilePath();
    try {
        profile->DeleteFile();
    } catch (const CFileException&) {
        std::error_code error;
        // A file already gone outside the program leaves nothing to keep.
        if (std::filesystem::exists(path, error) || error)
            return false;
    }
    ReleaseFromTrip(profile, nullptr);
    m_list.RemoveAt(index);
    delete profile;
    if (m_pPrefs)
        m_pPrefs->RemoveAircraftFile(path);
    return true;
}

bool CAircraftProfiles::AddFromFile(const std::string& path)
{
    if (m_list.AddFromFile(path) != 1)
        return false;
    if (m_pPrefs)
        m_pPrefs->AddAircraftFile(path);
    return true;
}

bool CAircraftProfiles::CopyProfileFile(const std::string& from, const std::string& to)
{
    // Never over a profile that is there.
    std::error_code error;
    if (std::filesystem::exists(NativePath(to), error) || error)
        return false;
    try {
        CAtomicFile::CopyWhole(NativePath(from), to);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

std::string CAircraftProfiles::CompletePath(const std::string& path)
{
    const size_t separator = path.find_last_of("\\/");
    const size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    return path.find('.', nameStart) == std::string::npos ? path + ".acft" : path;
}

void CAircraftProfiles::ReleaseFromTrip(const CAircraft* leaving, CAircraft* next)
{
    if (!m_pTrip || m_pTrip->GetAircraft() != leaving)
        return;
    for (int i = 0; !next && i < m_list.GetSize(); ++i) {
        if (m_list.GetAircraft(i) != leaving)
            next = m_list.GetAircraft(i);
    }
    m_pTrip->SetAircraft(next);
}
