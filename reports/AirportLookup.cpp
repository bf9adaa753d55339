#include "AirportLookup.h"

#include "AirportListBase.h"
#include "CoreList.h"
#include "Waypoint.h"

#include <algorithm>
#include <cctype>

namespace {

// The list's waypoints, taken over from it; the list itself is deleted.
std::vector<std::unique_ptr<CWaypoint>> TakeWaypoints(CCoreList* list)
{
    std::vector<std::unique_ptr<CWaypoint>> points;
    if (!list)
        return points;
    for (int i = 0; i < list->GetSize(); ++i)
        points.emplace_back(static_cast<CWaypoint*>(list->GetAt(i)));
    list->RemoveAll();
    delete list;
    return points;
}

} // namespace

SAirportLookup LookUpAirport(const CAirportListBase& airports, const std::string& text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SAirportLookup result;
    auto typed = TakeWaypoints(airports.FindAllByName(upper));
    if (typed.size() == 1) {
        result.taken = std::move(typed.front());
        return result;
    }
    const std::string other = CAirportListBase::GetAlternateIdent(upper);
    auto otherForm = other.empty() ? decltype(typed){} : TakeWaypoints(airports.FindAllByName(other));
    if (otherForm.size() == 1) {
        result.taken = std::move(otherForm.front());
        return result;
    }
    result.candidates = typed.empty() ? std::move(otherForm) : std::move(typed);
    return result;
}
