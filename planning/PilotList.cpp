/*
 * Reads pilots from a record file into a name-sorted list, keeps track of the current one and
 * writes the whole list back on request. The constructor fills the list, GetStartUpPilot then
 * picks the current pilot by the id stored in the profile, and later changes reach the disk only
 * through Save. The current pilot is a bare pointer into the list, so GetCurrent and SetCurrent
 * check it with IndexOf before relying on it.
 */
#include "PilotList.h"

#include "Pilot.h"

#include "File.h"
#include "Path.h"
#include "RegistryProfile.h"

#include <algorithm>
#include <climits>

namespace {

// A record with thirteen empty texts: version, id and 13 x 5 bytes.
constexpr int kSmallestRecord = 4 + 4 + 13 * 5;
constexpr unsigned kOwnerOnly = 0600;

std::string PathIn(const std::string& folder)
{
    return NativePath(JoinPath(folder, CPilotList::kFileName));
}

} // namespace

CPilotList::CPilotList(const std::string& folder) : m_strFolder(folder), m_file("pilots file", kSmallestRecord, kOwnerOnly)
{
    const auto result = m_file.Load(PathIn(m_strFolder), [this](CFile& file) {
        auto* pilot = new CPilot;
        if (!pilot->ReadRecord(file)) {
            delete pilot;
            return false;
        }
        // Added only after the whole record is read, because its place in the list depends on its
        // sort key.
        Add(pilot);
        return true;
    });
    if (result != CRecordFile::kLoaded)
        Add(new CPilot);
}

CPilot* CPilotList::GetPilot(int index) const
{
    return static_cast<CPilot*>(GetAt(index));
}

int CPilotList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CPilot*>(newItem)->GetSortKey().compare(static_cast<CPilot*>(element)->GetSortKey());
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

void CPilotList::Save()
{
    m_file.Save(PathIn(m_strFolder), GetSize(), [this](CFile& file, int index) { GetPilot(index)->WriteRecord(file); });
}

int CPilotList::GetNextId() const
{
    if (IsEmpty())
        return 0;
    // The list is ordered by name, so the greatest id can stand anywhere: ids 0, 4 and 2 give 5.
    int greatest = GetPilot(0)->GetId();
    for (int i = 1; i < GetSize(); ++i)
        greatest = std::max(greatest, GetPilot(i)->GetId());
    return greatest == INT_MAX ? greatest : greatest + 1;   // a damaged id must not overflow
}

CPilot* CPilotList::FindById(int id) const
{
    if (IsEmpty())
        return nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetPilot(i)->GetId() == id)
            return GetPilot(i);
    }
    // Reached when the stored id belongs to a pilot since deleted.
    return GetPilot(0);
}

CPilot* CPilotList::GetStartUpPilot(CRegistryProfile& profile)
{
    if (IsEmpty()) {
        auto* pilot = new CPilot;
        pilot->SetFirstName("John Q.");
        pilot->SetLastName("Public");
        // The list is still empty here, so the id is 0.
        pilot->SetId(GetNextId());
        Add(pilot);
        profile.WriteProfileInt("StartUp", "Pilot", pilot->GetId());
    }
    m_pCurrent = FindById(profile.GetProfileInt("StartUp", "Pilot", 0));
    return m_pCurrent;
}

CPilot* CPilotList::GetCurrent() const
{
    // A list emptied and filled again (a restored backup) may no longer hold it.
    if (IndexOf(m_pCurrent) >= 0)
        return m_pCurrent;
    return IsEmpty() ? nullptr : GetPilot(0);
}

void CPilotList::SetCurrent(CPilot* pilot)
{
    if (IndexOf(pilot) >= 0)
        m_pCurrent = pilot;
}

int CPilotList::IndexOf(const CPilot* pilot) const
{
    // Only addresses are compared, so a pointer to a deleted pilot is not followed. Null ends the
    // loop at once and gives -1.
    for (int i = 0; pilot && i < GetSize(); ++i) {
        if (GetPilot(i) == pilot)
            return i;
    }
    return -1;
}

bool CPilotList::DeleteAt(int index)
{
    if (index < 0 || index >= GetSize())
        return false;
    CPilot* pilot = GetPilot(index);
    RemoveAt(index);
    // The pilot is already out of the list, so index 0 is one that stays.
    if (pilot == m_pCurrent)
        m_pCurrent = IsEmpty() ? nullptr : GetPilot(0);
    delete pilot;
    return true;
}
