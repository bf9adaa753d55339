/*
 * Supplies the icons of waypoint rows and builds those rows. Get prepares an icon at its first
 * request and keeps it by name; the other icon methods choose a name or decide whether an icon
 * applies. SetPointColumns lays out the columns that AddPointRow then fills.
 */
#include "CockpitIcons.h"

#include "ChartGlobals.h"
#include "DirectToSearch.h"
#include "GDImage.h"
#include "InflightListCtrl.h"
#include "Plates.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "Waypoint.h"

namespace {

constexpr int kIconSize = 36;

}  // namespace

CCockpitIcons::CCockpitIcons() = default;
CCockpitIcons::~CCockpitIcons() = default;

const CGDImage* CCockpitIcons::Get(const std::string& name)
{
    if (name.empty())
        return nullptr;
    auto found = m_icons.find(name);
    if (found == m_icons.end()) {
        // A name the store lacks is kept as null, so the store is searched for it only once.
        std::unique_ptr<CGDImage> icon;
        if (const CGDImage* packaged = FindIconImage(name)) {
            icon = std::make_unique<CGDImage>();
            // Resizing works on a copy, as the store's picture is shared and constant.
            icon->CopyFrom(*packaged);
            icon->SetTransparentColor(kTransparentKey);
            icon->ResizeSmooth({kIconSize, kIconSize});
            icon->SetTransparentColor(kTransparentKey);
        }
        found = m_icons.emplace(name, std::move(icon)).first;
    }
    return found->second.get();
}

const CGDImage* CCockpitIcons::TypeIcon(const CWaypoint& point)
{
    return Get(directto::TypeIconName(point));
}

const CGDImage* CCockpitIcons::PlatesIconOf(const CWaypoint& point)
{
    // The type is tested first, so plates are looked up for airports only.
    return point.GetType() == CWaypoint::kAirport && HasApproachPlates(point.GetIdent()) ? PlatesIcon() : nullptr;
}

// False as long as no plates are loaded.
bool HasApproachPlates(const std::string& ident)
{
    const CPlates* plates = thePlates;
    return plates && plates->HasPlates(ident);
}

void SetPointColumns(CInflightListCtrl& list)
{
    list.SetColorScheme(1);
    list.SetColumnCount(4);
    for (const auto& [column, width] : {std::pair{0, 40}, {1, 125}, {2, 650}, {3, 40}})
        list.SetColumnWidth(column, width);
    // The fixed widths add up to 855 pixels; column 2 takes up the difference to the real width.
    list.SetStretchColumn(2);
}

void AddPointRow(CInflightListCtrl& list, CCockpitIcons& icons, const CWaypoint& point, int platesColumn)
{
    CInflightListItem* row = list.InsertItem("", nullptr, 0, false, 0);
    row->SetText(1, point.GetIdent());
    // Without an icon the cell is left empty and the row is still added.
    if (const CGDImage* icon = icons.TypeIcon(point))
        row->SetImage(0, icon);
    if (const CGDImage* plates = icons.PlatesIconOf(point))
        row->SetImage(platesColumn, plates);
}
