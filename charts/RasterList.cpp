/*
 * Builds the list of installed charts from a directory tree and answers which chart shows a
 * position or touches a box. LoadCharts has to run first; the lookups then scan the entries in the
 * order found and hand out pointers to charts that the list still owns. A kind number is turned
 * into its folder word, and that word selects entries by their folder. Positions and boxes are
 * brought to western longitudes before they are compared, because the registration grids answer in
 * that form.
 */
#include "RasterList.h"

#include "ChartText.h"
#include "DirInfo.h"
#include "GreatCircle.h"

#include <algorithm>
#include <sstream>

namespace {

// LoadCharts cuts 5 characters off a matching file name, the length of this text, so the two must
// change together.
constexpr const char* kIndexExtension = ".SEI2";

struct SKind {
    const char* word;
    const char* name;
};
// Indexed by EKind, so the order must follow the enum. The words are in lower case because
// IsOfKind searches the lowered folder.
constexpr SKind kKinds[] = {{"sectionals", "Sectional"},
                            {"wacs", "WAC"},
                            {"lowenroutes", "Low Enroute"},
                            {"highenroutes", "High Enroute"},
                            {"tacs", "Terminal Area"}};

// The non-empty names of a "\"-separated folder, in lower case.
std::vector<std::string> LowerFolderNames(const std::string& folder)
{
    // Empty names are dropped, so a leading or doubled separator does not change the count that
    // LoadCharts tests: "Sectionals\Pacific" gives "sectionals" and "pacific".
    std::vector<std::string> names;
    std::string name;
    std::istringstream in(folder);
    while (std::getline(in, name, '\\'))
        if (!name.empty())
            names.push_back(LowerText(name));
    return names;
}

// The length is tested first because the unsigned difference of the sizes would wrap for a text
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Works in full-size pixels, zoom level 0. The far edges are excluded: a width of 1000 accepts x
// from 0 to 999.
bool ScanHolds(const CRasterChart& chart, const CChartPoint& position)
{
    const SImagePoint pixel = chart.PointToPixel(position, 0);
    return pixel.x >= 0 && pixel.x < chart.GetWidth(0) && pixel.y >= 0 && pixel.y < chart.GetHeight(0);
}

// Tests the box around the outline, not the outline itself, so a position in a corner beyond a
// slanted edge still passes. A position exactly on the box's edge does not.
bool OutlineBoxHolds(const CRasterChart& chart, const CChartPoint& position)
{
    const CChartRect box = chart.GetOutlineBounds();
    return position.GetLongitude() > box.GetWest() && position.GetLongitude() < box.GetEast() &&
           position.GetLatitude() > box.GetSouth() && position.GetLatitude() < box.GetNorth();
}

double DistanceToOutlineCentre(const CRasterChart& chart, const CChartPoint& position)
{
    const CChartRect box = chart.GetOutlineBounds();
    const CChartPoint centre((box.GetNorth() + box.GetSouth()) / 2, (box.GetWest() + box.GetEast()) / 2);
    return GreatCircleDistanceNm(position, centre);
}

// How far the position lies outside the chart's grid: across first, then
// up or down; 0 inside it.
double GridGap(const CRasterChart& chart, const CChartPoint& position)
{
    // A longitude outside the grid decides alone: 2 degrees west and 5 degrees north of the grid
    // gives 2, not 5.
    const double longitude = position.GetLongitude();
    const double latitude = position.GetLatitude();
    if (longitude < chart.GetWest())
        return chart.GetWest() - longitude;
    if (longitude > chart.GetEast())
        return longitude - chart.GetEast();
    if (latitude < chart.GetSouth())
        return chart.GetSouth() - latitude;
    if (latitude > chart.GetNorth())
        return latitude - chart.GetNorth();
    return 0;
}

// The view in the charts' run of longitudes (see CRasterRegistration); a
// view across the prime meridian has no such form and stays as it is.
CChartRect InWesternForm(const CChartRect& box)
{
    // A view from 170 to -170 becomes -190 to -170. One from -10 to 10 would become -10 to -350,
    // west after east, and is returned unchanged.
    const double west = CRasterRegistration::WesternLongitude(box.GetWest());
    const double east = CRasterRegistration::WesternLongitude(box.GetEast());
    return west <= east ? CChartRect(west, east, box.GetNorth(), box.GetSouth()) : box;
}

} // namespace

std::string CRasterList::KindWord(int kind)
{
    return kind >= 0 && kind < int(std::size(kKinds)) ? kKinds[kind].word : "";
}

std::string CRasterList::KindName(int kind)
{
    return kind >= 0 && kind < int(std::size(kKinds)) ? kKinds[kind].name : "";
}

void CRasterList::LoadCharts(const std::string& root)
{
    const CDirInfo tree(root, "*.*", "");
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string fileName;
        std::string relativePath;
        std::uint64_t size = 0;
        tree.GetItem(i, fileName, relativePath, size);
        if (fileName.empty() || !EndsWith(fileName, kIndexExtension) || relativePath.empty())
            continue;
        const std::string folder = relativePath.substr(0, relativePath.size() - 1);
        const std::vector<std::string> names = LowerFolderNames(folder);
        // A chart lies exactly two folders below the root; the second name also rules out folders
        // of diagrams.
        if (names.size() != 2 || names[1].find("diagrams") != std::string::npos)
            continue;
        // An entry joins the list only after its index has loaded, so GetChart is not null for the
        // entries that lookups visit. The entries live on the heap, so chart pointers stay valid
        // while the vector grows.
        auto entry = std::make_unique<CRasterObject>();
        if (entry->Load(root, folder, fileName.substr(0, fileName.size() - 5)))
            m_entries.push_back(std::move(entry));
    }
}

bool CRasterList::HasChartsOfKind(const std::string& word) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) { return entry->IsOfKind(word); });
}

// A number outside the kinds has an empty word, which matches no entry, so the result is empty and
// the lookups built on it find nothing.
std::vector<CRasterChart*> CRasterList::ChartsOfKind(int kind) const
{
    std::vector<CRasterChart*> charts;
    const std::string word = KindWord(kind);
    for (const auto& entry : m_entries)
        if (entry->IsOfKind(word))
            charts.push_back(entry->GetChart());
    return charts;
}

CRasterChart* CRasterList::FindChartContaining(int kind, const CChartPoint& given) const
{
    const CChartPoint position = CRasterRegistration::InWesternForm(given);
    // The enroute charts L-21 and H-12 overlap others: a later chart that
    // holds the position wins over them. L-34 and L-36 overlap each other:
    // the one whose middle lies nearer wins, L-34 on a tie.
    CRasterChart* result = nullptr;
    CRasterChart* chart36 = nullptr;
    CRasterChart* chart34 = nullptr;
    double distance36 = 9999;
    double distance34 = 9999;
    for (CRasterChart* chart : ChartsOfKind(kind)) {
        if (!ScanHolds(*chart, position) || !OutlineBoxHolds(*chart, position))
            continue;
        // Set before the names are looked at, so an overlapping chart still stands as the answer
        // when no later one holds the position.
        result = chart;
        const std::string& name = chart->GetChartName();
        if (name == "US-CONUS L-21" || name == "US-CONUS H-12")
            continue;
        if (name == "US-CONUS L-36") {
            distance36 = DistanceToOutlineCentre(*chart, position);
            chart36 = chart;
        } else if (name == "US-CONUS L-34") {
            distance34 = DistanceToOutlineCentre(*chart, position);
            chart34 = chart;
        } else {
            // An ordinary chart ends the search: the first one found wins, even over L-34 and L-36
            // seen earlier.
            break;
        }
    }
    // The distances count only when both charts were found and one of them is still the result.
    // With L-34 at 80 miles and L-36 at 60, L-36 is returned.
    if ((result == chart36 || result == chart34) && chart36 && chart34)
        result = distance34 > distance36 ? chart36 : chart34;
    return result;
}

CRasterChart* CRasterList::FindChartAt(int kind, const CChartPoint& given) const
{
    const CChartPoint position = CRasterRegistration::InWesternForm(given);
    // The position is converted again in there, which changes nothing: a longitude of 0 or less
    // stays as it is.
    if (CRasterChart* chart = FindChartContaining(kind, position))
        return chart;
    // Of the scans that hold the position, the one whose grid lies nearest;
    // a grid that holds it is nearest of all, the first such one winning.
    CRasterChart* nearest = nullptr;
    double bestGap = 99999999.0;
    for (CRasterChart* chart : ChartsOfKind(kind)) {
        if (!ScanHolds(*chart, position))
            continue;
        const double gap = GridGap(*chart, position);
        // The strict comparison keeps the earlier chart when two gaps are equal.
        if (gap < bestGap) {
            bestGap = gap;
            nearest = chart;
        }
    }
    return nearest;
}

std::vector<CRasterChart*> CRasterList::GetChartsInRect(int kind, const CChartRect& view) const
{
    const CChartRect box = InWesternForm(view);
    // The half degree is added after the conversion, so a view from 170 to -170 is tested as
    // -190.5 to -169.5.
    const CChartRect widened(box.GetWest() - 0.5, box.GetEast() + 0.5, box.GetNorth() + 0.5, box.GetSouth() - 0.5);
    std::vector<CRasterChart*> charts;
    for (CRasterChart* chart : ChartsOfKind(kind))
        if (CChartRect(chart->GetWest(), chart->GetEast(), chart->GetNorth(), chart->GetSouth()).Intersects(widened))
            charts.push_back(chart);
    return charts;
}
