/*
 * Puts the navigation features of one view into a map build: obstructions, fixes, NDBs, VORs,
 * airports and user waypoints. Draw is the way in and runs the passes the zoom level's layer
 * settings switch on, in a fixed order. A pass over one of the global lists walks the records near
 * the view, projects each position and hands its symbol to PlaceSymbol, queueing labels and tips
 * with the owning builder on the way. Symbols are pasted into the main picture, or become
 * compositor items when the builder has a renderer, so each pass has to work in both modes.
 */
#include "BuildImageNavInfo.h"

#include "AirportList.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "DrawSingleIcon.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "MapPrefs.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "OBSList.h"
#include "PlainSymbol.h"
#include "RendererItems.h"
#include "RunwayList.h"
#include "TipElement.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "VORList.h"
#include "WPTList.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSymbolKey = 0xFAFAFF;
// White is used three times for a rose: as the key it is loaded with, as the colour passed to the
// rotation, and as the transparent colour of the turned copy. The three have to agree.
constexpr int kRoseKey = 0xFFFFFF;

// Points further than this outside the view are left alone.
constexpr double kViewSlackDeg = 1;

// The symbol picture names of a feature, by zoom level 1 to 8.
using LevelNames = const char* [8];
constexpr LevelNames kVorNames = {"vor1", "vor1", "vor2", "vor2", "vor", "vor", "vor", "vor"};
// The first five entries are never looked up, because callers ask for a rose only when ShowsRoses
// says so, from level 6 on. Lowering that threshold needs names here and in the mask table.
constexpr LevelNames kRoseNames = {"", "", "", "", "", "newvorsmall", "newvormedium", "newvorlarge"};
constexpr LevelNames kRoseMaskNames = {"", "", "", "", "", "vorrosesmallf", "vorrosemediumf", "vorroselargef"};
constexpr LevelNames kNdbNames = {"ndb1", "ndb1", "ndb", "ndb", "ndb", "ndb", "ndb", "ndb"};
constexpr LevelNames kTowerNames = {"aptctrlsmall", "aptctrlsmall", "aptctrlmedium", "aptctrlmedium",
                                    "aptctrllarge", "aptctrllarge", "aptctrllarge", "aptctrllarge"};
constexpr LevelNames kServiceNames = {"aptsvcsmall", "aptsvcsmall", "aptsvcmedium", "aptsvcmedium",
                                      "aptsvclarge", "aptsvclarge", "aptsvclarge", "aptsvclarge"};
constexpr LevelNames kNoServiceNames = {"aptnosvcsmall", "aptnosvcsmall", "aptnosvcmedium", "aptnosvcmedium",
                                        "aptnosvclarge", "aptnosvclarge", "aptnosvclarge", "aptnosvclarge"};
// At levels 1 and 2 a private airport shares the picture of one without services; the two differ
// only from level 3 on.
constexpr LevelNames kPrivateNames = {"aptnosvcsmall", "aptnosvcsmall", "aptpvtmedium", "aptpvtmedium",
                                      "aptpvtlarge", "aptpvtlarge", "aptpvtlarge", "aptpvtlarge"};

// The level is clamped before it becomes an index, so level 6 reads entry 5, level 0 reads the
// first entry and level 9 the last.
const char* NameAt(const LevelNames& names, int zoomLevel)
{
    return names[std::clamp(zoomLevel, 1, 8) - 1];
}

bool ShowsRoses(int zoomLevel)
{
    return zoomLevel >= 6;
}

// "Name (IDENT)", the tip of a point.
std::string NameAndIdent(const std::string& name, const std::string& ident)
{
    return name + " (" + ident + ")";
}

// Whether the longitude lies within the view's, give or take the slack; a
// view reaching past the date line meets the places on its far side.
bool ViewMeetsLongitude(const CChartRect& view, double longitude)
{
    // The longitude is first brought to within half a turn of the view's centre. In a view from
    // 170 to 190 a place at -175 becomes 185 and passes, where the plain comparison would drop it.
    // The latitude 0 is a filler; only the longitude is read back.
    const double near = WithinHalfATurnOf(CChartPoint(0, longitude), view.GetCenter().GetLongitude()).GetLongitude();
    return view.GetWest() - kViewSlackDeg <= near && near <= view.GetEast() + kViewSlackDeg;
}

// The view's latitude band walk of a latitude-sorted list: from the record
// at the south edge to the first one more than a degree north of the view,
// leaving out those more than a degree east or west of it.
template <class PositionAt, class Visit>
void WalkView(const CChartRect& view, int first, int count, PositionAt positionAt, Visit visit)
{
    for (int record = first; record < count; ++record) {
        const CChartPoint position = positionAt(record);
        // Stopping here is right only because latitudes rise along the list; in an unsorted one it
        // would lose later records. Longitudes follow no order, so a miss there skips one record
        // and the walk goes on.
        if (view.GetNorth() + kViewSlackDeg < position.GetLatitude())
            break;
        if (!ViewMeetsLongitude(view, position.GetLongitude()))
            continue;
        visit(record, position);
    }
}

} // namespace

// Copies the positions, so the drawing passes never go back to the caller's list. A null list
// leaves no waypoints, and null entries are skipped.
CBuildImageNavInfo::CBuildImageNavInfo(const CUserWaypointList* userWaypoints)
{
    if (!userWaypoints)
        return;
    for (int i = 0; i < userWaypoints->GetSize(); ++i)
        if (const CUserWaypoint* point = userWaypoints->GetUserWaypoint(i))
            m_userWaypoints.push_back(point->GetPosition());
}

// The old settings go first, so a null argument leaves none, and Draw then shows nothing but the
// user waypoints.
void CBuildImageNavInfo::SetMapPrefs(const CMapPrefs* levelPrefs)
{
    m_layers.reset();
    if (levelPrefs)
        m_layers = levelPrefs->GetLayers();
}

CBuildImageNavInfo::~CBuildImageNavInfo() = default;

// Null means a plain picture is being built. The owner is not checked here: Draw does that before
// any pass runs.
CFinalDraw* CBuildImageNavInfo::Renderer() const
{
    return GetOwner()->GetRenderer();
}

// Gives a pixel of the main picture. It needs the builder's mapping, which Draw has checked.
POINT CBuildImageNavInfo::Project(const CChartPoint& point) const
{
    return GetOwner()->GetImageCoords()->PointToPixel(point);
}

// Ignores both arguments and works on the owner's pictures. The order of the passes matters in a
// plain picture, where a later symbol is pasted over an earlier one: airports cover VORs, and user
// waypoints come on top of everything.
void CBuildImageNavInfo::Draw(CGDImage*, int)
{
    CBuildImageBase* builder = GetOwner();
    if (!builder || !builder->GetMainImage() || !builder->GetImageCoords())
        return;
    // Line passes blend through the scratch picture only when they draw
    // into the main picture; a compositor draws them itself.
    if (!Renderer()) {
        // Without a renderer the main picture is never one of its size alone, so it has pixels to
        // blend with and the scratch picture takes its size.
        const CGDImage& main = *builder->GetMainImage();
        m_pScratch = std::make_unique<CGDImage>(main.GetWidth(), main.GetHeight());
    }

    if (m_layers) {
        const SMapLevelLayers& on = *m_layers;
        if (on.latLngLines != 0)
            DrawLatLngLines();
        if (on.airways != 0)
            DrawAirways(on.airwaysType, on.airwaysLabel == 1, on.vors == 1, on.wpts == 1);
        if (on.airspace > 0)
            DrawAirspace(on.airspace);
        if (on.terminalSpace > 0)
            DrawTerminalSpace(on.terminalSpace);
        if (on.obstructions == 1)
            DrawObstructions(on.obsLabel == 1);
        if (on.wpts == 1)
            DrawFixes(on.wptLabel == 1, builder->GetBackgroundKind());
        if (on.ndbs == 1)
            DrawNDBs(on.ndbLabel == 1);
        if (on.vors == 1)
            DrawVORs(on.vorType, on.vorLabel == 1);
        if (on.airports == 1)
            DrawAirports(on.aptType, on.runwayLength, on.aptLabel == 1, on.onlyPublicApt == 1);
    }
    // Outside the settings block on purpose: user waypoints have no switch among the layers and
    // show without any settings.
    DrawUserWaypoints();

    // As large as the main picture, so it is freed now rather than kept for as long as the layer
    // lives.
    m_pScratch.reset();
}

// Falls back to the plain symbol of the kind when the icon package has no such picture. The passes
// use the result without a null check, so GetPlainSymbol has to know every kind given here. Loaded
// icons are shared between builds and must not be changed.
CGDImage* CBuildImageNavInfo::Symbol(const std::string& name, int kind) const
{
    CGDImage* picture = GetOwner()->LoadIcon(name);
    return picture ? picture : GetPlainSymbol(kind);
}

// The index is the list's size before the tip is added: with three tips present the new one gets
// 3. PlaceSymbol paints that number into the tip picture, so the list must not be reordered or
// shortened during the build.
int CBuildImageNavInfo::AddTip(const std::string& text, int number, int kind, const std::string& key)
{
    CCoreList& tips = *GetOwner()->GetTipList();
    const int index = tips.GetSize();
    tips.Add(new CTipElement(text, number, kind, 0, 0, key));
    return index;
}

// Centres the picture on the pixel: one 15 wide at x 100 starts at 93. With addSymbol false
// nothing is drawn, yet the label space and the tip footprint are still laid down, for an airport
// shown by its runways.
void CBuildImageNavInfo::PlaceSymbol(CRendererItems& items, CGDImage* picture, const CChartPoint& position,
                                     POINT pixel, int kind, int tipIndex, bool addSymbol)
{
    CBuildImageBase& builder = *GetOwner();
    const int width = picture->GetWidth();
    const int height = picture->GetHeight();
    const int left = pixel.x - width / 2;
    const int top = pixel.y - height / 2;
    // The item takes the chart position rather than the pixel, since the compositor draws it again
    // on every frame.
    if (Renderer() && addSymbol)
        items.Add(CRendererItems::EList::kNavIcons, new CDrawSingleIcon(picture, position, kind, true, 0));
    else if (addSymbol)
        builder.GetMainImage()->PasteImage(*picture, left, top, 0, 0);
    // A negative index marks a symbol without a tip; it also keeps no labels away.
    if (tipIndex < 0)
        return;
    builder.GetLabelList()->ReserveRect(left, top, width, height);
    // The value painted is the tip's index, not a colour. The footprint is the picture's whole
    // box, which is easier to hit than the symbol's outline.
    if (CGDImage* tips = builder.GetTipsToDraw())
        tips->DrawRectangle({left, top, left + width, top + height}, tipIndex, true);
}

void CBuildImageNavInfo::DrawObstructions(bool label)
{
    // The global is loaded once, so the count, the start index and the records all come from the
    // same list even if the global changes meanwhile. The other passes do the same.
    const COBSList* obstacles = theOBSList.load();
    CGDImage* picture = Symbol("dof", CDrawSingleIcon::kObstruction);
    if (!obstacles || obstacles->GetCount() == 0)
        return;
    CRendererItems items(Renderer());
    const CChartRect view = GetOwner()->GetViewChartRect();
    // This list is read through a selected record. The height in the visit below comes from the
    // selection made here, so nothing may select another record in between.
    const auto positionAt = [obstacles](int record) {
        obstacles->SelectRecord(record);
        return obstacles->GetPosition();
    };
    WalkView(view, obstacles->FindLatitudeIndex(view.GetSouth()), obstacles->GetCount(), positionAt,
             [&](int, const CChartPoint& position) {
                 const POINT pixel = Project(position);
                 if (label) {
                     // The height sits above the symbol or not at all.
                     const POINT corner{pixel.x - picture->GetWidth() / 2 - 3, pixel.y - picture->GetHeight() / 2 - 12};
                     // For an 11 by 11 picture at pixel 200, 150 the corner is 192, 133.
                     GetOwner()
                         ->GetLabelList()
                         ->AddText(true, std::to_string(obstacles->GetHeightValue()), corner, 100, 0, 9, 0)
                         ->SetFixed();
                 }
                 // Obstructions pass -1: they have no hover tip and reserve no label space.
                 PlaceSymbol(items, picture, position, pixel, CDrawSingleIcon::kObstruction, -1);
             });
}

void CBuildImageNavInfo::DrawFixes(bool label, int backgroundKind)
{
    const CWPTList* fixes = theWPTList.load();
    CGDImage* picture = Symbol("wpt", CDrawSingleIcon::kFix);
    if (!fixes || fixes->GetRecordCount() == 0)
        return;
    CRendererItems items(Renderer());
    // Black reads better than grey over the raster charts.
    const bool chartBackground = backgroundKind >= 8 && backgroundKind <= 12;
    const int color = chartBackground ? 0 : 0xA4A4A4;
    const CChartRect view = GetOwner()->GetViewChartRect();
    WalkView(view, fixes->FindLatitudeIndex(view.GetSouth()), fixes->GetRecordCount(),
             [fixes](int record) { return fixes->GetRecordPosition(record); },
             [&](int record, const CChartPoint& position) {
                 // The test below looks at leading digits only: "12ABC" reads as 12 and is left
                 // out, while "ABC12" reads as 0 and stays. An empty ident stays too, with a
                 // symbol and a tip but no label.
                 const std::string& ident = fixes->GetIdent(record);
                 // Numbered fixes (a computed or unnamed point) clutter the map.
                 if (std::strtol(ident.c_str(), nullptr, 10) != 0)
                     return;
                 const POINT pixel = Project(position);
                 if (label && !ident.empty())
                     GetOwner()->GetLabelList()->AddText(false, ident, pixel, 30, 0, 9, color);
                 const int tip = AddTip(ident, record, kTipFix);
                 PlaceSymbol(items, picture, position, pixel, CDrawSingleIcon::kFix, tip);
             });
}

void CBuildImageNavInfo::DrawNDBs(bool label)
{
    const CNDBList* ndbs = theNDBList.load();
    CGDImage* picture = Symbol(NameAt(kNdbNames, m_zoomLevel), CDrawSingleIcon::kNdb);
    if (!ndbs || ndbs->GetRecordCount() == 0)
        return;
    CRendererItems items(Renderer());
    const CChartRect view = GetOwner()->GetViewChartRect();
    WalkView(view, ndbs->FindLatitudeIndex(view.GetSouth()), ndbs->GetRecordCount(),
             [ndbs](int record) { return ndbs->GetRecordPosition(record); },
             [&](int record, const CChartPoint& position) {
                 const std::string& ident = ndbs->GetIdent(record);
                 const POINT pixel = Project(position);
                 if (label && !ident.empty())
                     GetOwner()->GetLabelList()->AddText(false, ident, pixel, 20, 0, 10, 0x94476F);
                 const int tip = AddTip(NameAndIdent(ndbs->GetName(record), ident), record, kTipNdb);
                 PlaceSymbol(items, picture, position, pixel, CDrawSingleIcon::kNdb, tip);
             });
}

void CBuildImageNavInfo::DrawVORs(int type, bool label)
{
    const CVORList* vors = theVORList.load();
    CBuildImageBase& builder = *GetOwner();
    CGDImage* picture = Symbol(NameAt(kVorNames, m_zoomLevel), CDrawSingleIcon::kVor);
    if (!vors || vors->GetRecordCount() == 0)
        return;
    // The roses are a finishing touch: without their pictures the VORs
    // still show.
    // The rose is keyed white, once: other windows' builds paste the same
    // picture meanwhile.
    CGDImage* rose = ShowsRoses(m_zoomLevel) ? builder.LoadIconKeyed(NameAt(kRoseNames, m_zoomLevel), kRoseKey) : nullptr;
    // The mask serves only to keep labels away, and does so even when the rose's own picture is
    // missing.
    CGDImage* roseMask = ShowsRoses(m_zoomLevel) ? builder.LoadIcon(NameAt(kRoseMaskNames, m_zoomLevel)) : nullptr;
    // Used by the plain text labels alone, so it counts below level 6: 12 at levels 1 to 3, 24 at
    // 4 and 20 at 5.
    const int labelRadius = m_zoomLevel == 4 ? 24 : m_zoomLevel == 5 ? 20 : 12;

    CRendererItems items(Renderer());
    CFinalDraw* renderer = Renderer();
    const CChartRect view = builder.GetViewChartRect();
    WalkView(view, vors->FindLatitudeIndex(view.GetSouth()), vors->GetRecordCount(),
             [vors](int record) { return vors->GetRecordPosition(record); },
             [&](int record, const CChartPoint& position) {
                 const int classFlags = vors->GetClassFlags(record);
                 // Type 1 keeps the VORs flagged high and type 2 those flagged low; one with both
                 // flags passes either way, and any other type keeps all.
                 if ((type == 1 && !(classFlags & CVORList::kHigh)) || (type == 2 && !(classFlags & CVORList::kLow)))
                     return;
                 const std::string& ident = vors->GetIdent(record);
                 const std::string& name = vors->GetName(record);
                 const POINT pixel = Project(position);
                 // Close in, a box with name, ident and frequency takes the place of the bare
                 // ident, and it is added even when the ident is empty.
                 if (label && ShowsRoses(m_zoomLevel))
                     builder.GetLabelList()->AddImage(false, MakeVorBox(name, ident, vors->GetFrequency(record)),
                                                      pixel, 3, 0, 0);
                 else if (label && !ident.empty())
                     builder.GetLabelList()->AddText(false, ident, pixel, 10, 0, 10, 0x7569A1)->SetSearch(labelRadius, 5);
                 const int tip = AddTip(NameAndIdent(name, ident), record, kTipVor);
                 PlaceSymbol(items, picture, position, pixel, CDrawSingleIcon::kVor, tip);
                 if (!ShowsRoses(m_zoomLevel))
                     return;
                 const int variation = vors->GetMagVar(record);
                 if (rose && renderer) {
                     // The rose turns with the map, set off by the variation.
                     items.Add(CRendererItems::EList::kNavIcons,
                               new CDrawSingleIcon(rose, position, CDrawSingleIcon::kVor, false, variation));
                 } else if (rose) {
                     // The shared rose must stay as it is, so a copy is turned. A variation of 13
                     // goes to the rotation as 1300, while the compositor item above takes it
                     // unscaled. The copy is centred by its own size, which turning may have
                     // changed.
                     CGDImage turned;
                     turned.CopyFrom(*rose);
                     turned.RotateByAngle(variation * 100, false, kRoseKey);
                     turned.SetTransparentColor(kRoseKey);
                     builder.GetMainImage()->PasteImage(turned, pixel.x - turned.GetWidth() / 2,
                                                        pixel.y - turned.GetHeight() / 2, 0, 0);
                 }
                 // Labels keep off the rose.
                 if (roseMask)
                     builder.GetLabelList()->ReserveMask(pixel.x - roseMask->GetWidth() / 2,
                                                         pixel.y - roseMask->GetHeight() / 2, *roseMask);
             });
}

void CBuildImageNavInfo::DrawAirports(int type, int minimumRunwayFt, bool label, bool onlyPublic)
{
    const CAirportList* airports = theAirportList.load();
    CBuildImageBase& builder = *GetOwner();
    CGDImage* tower = Symbol(NameAt(kTowerNames, m_zoomLevel), CDrawSingleIcon::kAirport);
    CGDImage* service = Symbol(NameAt(kServiceNames, m_zoomLevel), CDrawSingleIcon::kAirport);
    CGDImage* noService = Symbol(NameAt(kNoServiceNames, m_zoomLevel), CDrawSingleIcon::kAirport);
    CGDImage* privateUse = Symbol(NameAt(kPrivateNames, m_zoomLevel), CDrawSingleIcon::kAirport);
    if (!airports || airports->GetRecordCount() == 0)
        return;
    // Type 0 takes every airport, 1 those with a tower, 2 those with a tower or services; any
    // other value hides them all.
    const auto accepted = [type](int flags) {
        switch (type) {
        case 0: return true;
        case 1: return (flags & CAirportList::kControlled) != 0;
        case 2: return (flags & (CAirportList::kControlled | CAirportList::kServices)) != 0;
        default: return false;
        }
    };

    CRendererItems items(Renderer());
    CFinalDraw* renderer = Renderer();
    const CRunwayList* runways = theRunwayList.load();
    const CChartRect view = builder.GetViewChartRect();
    WalkView(view, airports->FindLatitudeIndex(view.GetSouth()), airports->GetRecordCount(),
             [airports](int record) { return airports->GetPosition(record); },
             [&](int record, const CChartPoint& position) {
                 const int flags = airports->GetAirportType(record);
                 const int longestFt = airports->GetLongestRunway(record);
                 // An airport whose longest runway equals the minimum stays. With onlyPublic a
                 // private one goes even if it has a tower.
                 if (longestFt < minimumRunwayFt || (onlyPublic && (flags & CAirportList::kPrivate)) || !accepted(flags))
                     return;
                 const std::string& ident = airports->GetIdent(record);
                 const std::string title = NameAndIdent(airports->GetName(record), ident);
                 const POINT pixel = Project(position);
                 // The label's rank is 20000 less the runway length, and the lower rank goes
                 // first: 8000 ft gives 12000 and beats 3000 ft with 17000.
                 if (label && !ident.empty()) {
                     const bool towered = (flags & CAirportList::kControlled) != 0;
                     // Longer runways win their places first.
                     builder.GetLabelList()
                         ->AddText(false, m_zoomLevel >= 6 ? title : ident, pixel, towered ? 5 : 6, 20000 - longestFt, 10,
                                   towered ? 0x524685 : 0xA1386E)
                         ->SetSearch(12, 5);
                 }
                 // The tip's number is one below the record, where the other passes store the
                 // record itself; whoever reads the tip has to go by its kind.
                 const int tip = AddTip(title, record - 1, kTipAirport, ident);
                 // The first match wins: a private airport with a tower shows the tower symbol,
                 // and the private picture is left for those with neither tower nor services.
                 CGDImage* picture = (flags & CAirportList::kControlled) ? tower
                                     : (flags & CAirportList::kServices) ? service
                                     : (flags & CAirportList::kPrivate)  ? privateUse
                                                                         : noService;
                 bool drawsRunways = false;
                 if (renderer && m_zoomLevel >= 6 && runways) {
                     // Close in, the compositor draws the runways themselves.
                     CRunwayList::RecordNumbers found;
                     // The location ident is tried only when the ICAO one finds nothing.
                     if (!runways->FindByAirport(found, airports->GetIcaoIdent(record)))
                         runways->FindByAirport(found, airports->GetLocationIdent(record));
                     for (const DWORD runway : found)
                         items.AddRunway(static_cast<int>(runway));
                     // An airport without runway records keeps its symbol, so it does not vanish
                     // from the map.
                     drawsRunways = !found.empty();
                 }
                 PlaceSymbol(items, picture, position, pixel, CDrawSingleIcon::kAirport, tip, !drawsRunways);
             });
}

// The waypoints are in no latitude order, so each is tested and a miss skips only that one. They
// are pasted directly instead of through PlaceSymbol, as they have no tips or labels and reserve
// no space.
void CBuildImageNavInfo::DrawUserWaypoints()
{
    // A compositor draws them on every frame.
    if (m_userWaypoints.empty() || Renderer())
        return;
    CGDImage* picture = Symbol("waypoint", 0);
    const CChartRect view = GetOwner()->GetViewChartRect();
    for (const CChartPoint& position : m_userWaypoints) {
        if (!ViewMeetsLongitude(view, position.GetLongitude()) || view.GetNorth() + kViewSlackDeg < position.GetLatitude())
            continue;
        const POINT pixel = Project(position);
        GetOwner()->GetMainImage()->PasteImage(*picture, pixel.x - picture->GetWidth() / 2,
                                               pixel.y - picture->GetHeight() / 2, 0, 0);
    }
}
