#include "AircraftList.h"

#include "Aircraft.h"
#include "DirInfo.h"
#include "Path.h"

#include <strings.h>

namespace {

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

} // namespace

CAircraftList::CAircraftList(const std::string& documentsFolder)
{
    const std::string folder = JoinPath(documentsFolder, "Aircraft") + "/";
    const CDirInfo dir(folder, "*.acft", "");
    for (int i = 0; i < dir.GetItemCount(); ++i) {
        std::string name;
        std::string relativePath;
        std::uint64_t size = 0;
        // Only the files directly in the folder; sub-folders are not profiles.
        if (!dir.GetItem(i, name, relativePath, size) || name.empty() || !relativePath.empty())
            continue;
        auto* aircraft = new CAircraft;
        if (aircraft->ReadFile(folder + name) == 1)
            Add(aircraft);
        else
            delete aircraft;
    }
}

CAircraftList::~CAircraftList()
{
    DeleteAll();
}

int CAircraftList::Compare(CObject* newItem, CObject* element)
{
    const std::string a = static_cast<CAircraft*>(newItem)->GetDisplayText();
    const std::string b = static_cast<CAircraft*>(element)->GetDisplayText();
    const int order = a.compare(b);
    return order < 0 ? kLess : order > 0 ? kGreater : kEqual;
}

CAircraft* CAircraftList::GetAircraft(int index) const
{
    return static_cast<CAircraft*>(GetAt(index));
}

int CAircraftList::IndexOfFile(const std::string& path) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (SameText(GetAircraft(i)->GetFilePath(), path))
            return i;
    }
    return -1;
}

int CAircraftList::AddFromFile(const std::string& path)
{
    if (IndexOfFile(path) >= 0)
        return 0;
    auto* aircraft = new CAircraft;
    if (aircraft->ReadFile(path) != 1) {
        delete aircraft;
        return 0;
    }
    Add(aircraft);
    return 1;
}

void CAircraftList::RemoveByFileName(const std::string& path)
{
    const int index = IndexOfFile(path);
    if (index < 0)
        return;
    delete GetAt(index);
    RemoveAt(index);
}

CAircraft* CAircraftList::FindByFileName(const std::string& path) const
{
    const int index = IndexOfFile(path);
    return index < 0 ? nullptr : GetAircraft(index);
}

CAircraft* CAircraftList::FindById(int id) const
{
    if (id == CAircraft::kNoId)
        return nullptr;
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAircraft(i)->GetId() == id)
            return GetAircraft(i);
    }
    return nullptr;
}

CAircraft* CAircraftList::FindByRegistration(const std::string& registration) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (SameText(GetAircraft(i)->GetRegistration(), registration))
            return GetAircraft(i);
    }
    return nullptr;
}
