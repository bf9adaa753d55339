/*
 * Turns typed text into waypoint results for a list window. Search trims the text and runs it
 * through four global lists in a fixed order, and that order is the order of the results.
 * SelectedRow and TypeIconName then work on those results without changing them.
 */
#include "DirectToSearch.h"

#include "AirportList.h"
#include "CoreList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <memory>

namespace directto {

namespace {

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void AppendMatches(const CNavInfoData* list, const std::string& text, CCoreList& results)
{
    if (!list)
        return;
    // The returned list is owned here and deleted on leaving the function; a null result counts as
    // no matches.
    std::unique_ptr<CCoreList> found(list->FindAllByPrefix(text));
    if (!found)
        return;
    for (int i = 0; i < found->GetSize(); ++i)
        results.Add(found->GetAt(i));
    // The waypoints now belong to results, so the temporary list lets go of its pointers before it
    // is destroyed.
    found->RemoveAll();
}

}  // namespace

void Search(const std::string& text, CCoreList& results)
{
    const std::string prefix = Trimmed(text);
    // Measured after trimming, so " K " counts as one character and finds nothing.
    if (prefix.size() < 2)
        return;
    AppendMatches(theAirportList, prefix, results);
    AppendMatches(theVORList, prefix, results);
    AppendMatches(theNDBList, prefix, results);
    AppendMatches(theWPTList, prefix, results);
}

int SelectedRow(const CCoreList& results, const std::string* targetIdent)
{
    if (results.GetSize() == 0)
        return -1;
    if (!targetIdent)
        return 0;
    for (int i = 0; i < results.GetSize(); ++i) {
        if (static_cast<const CWaypoint*>(results.GetAt(i))->GetIdent() == *targetIdent)
            return i;
    }
    return -1;
}

std::string TypeIconName(const CWaypoint& point)
{
    switch (point.GetType()) {
    case 1:
        // The flags are tested in order and the first one set wins: a type of 3 has bits 1 and 2
        // and gets the controlled icon.
        if (point.GetAirportType() & 1)
            return "aptctrl36.png";
        if (point.GetAirportType() & 2)
            return "aptsvc36.png";
        if (point.GetAirportType() & 4)
            return "aptpvt36.png";
        return "aptnosvc36.png";
    case 2:
        return "vor36.png";
    case 3:
        return "ndb36.png";
    case 4:
        return "wpt36.png";
    default:
        return {};
    }
}

}  // namespace directto
