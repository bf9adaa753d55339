#pragma once
// The 36-pixel icons the cockpit's lists show in their rows, made once per
// window from the program's icon package. A name the package lacks gives no
// icon, and its cells stay empty.

#include <map>
#include <memory>
#include <string>

class CGDImage;
class CInflightListCtrl;
class CWaypoint;

// True when the installed plates hold the identifier's approaches; false
// without plates.
bool HasApproachPlates(const std::string& ident);

class CCockpitIcons {
public:
    CCockpitIcons();
    ~CCockpitIcons();
    CCockpitIcons(const CCockpitIcons&) = delete;
    CCockpitIcons& operator=(const CCockpitIcons&) = delete;

    // Null for a name without an icon.
    const CGDImage* Get(const std::string& name);
    // The icon of the point's kind.
    const CGDImage* TypeIcon(const CWaypoint& point);
    // The mark of an airport with approach plates.
    const CGDImage* PlatesIcon() { return Get("fullscreen36.png"); }

    // The plates mark for an airport the installed plates cover; else null.
    const CGDImage* PlatesIconOf(const CWaypoint& point);

private:
    std::map<std::string, std::unique_ptr<CGDImage>> m_icons;
};

// The columns of a list of points by identifier: type icon, identifier,
// name (stretched) and the plates mark.
void SetPointColumns(CInflightListCtrl& list);

// Appends a row for a point: its type icon in column 0, its identifier in
// column 1 and the plates mark in platesColumn. Laid out by the caller.
void AddPointRow(CInflightListCtrl& list, CCockpitIcons& icons, const CWaypoint& point, int platesColumn);
