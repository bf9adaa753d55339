/*
 * Converts between positions and full-size scan pixels through a grid of registration points. Both
 * directions pick the nearest point that has a west and a north neighbour, take the offset from
 * it, turn it by the angle of the west edge and scale it by the lengths of the two edges.
 * Longitudes are compared in western form throughout, so a grid across the date line stays in one
 * piece. The points must be read or added before any conversion.
 */
#include "RasterRegistrationList.h"

#include "ChartFileReader.h"
#include "PixelTruncate.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value for the nearest-point searches, above any squared distance they are expected to
// meet.
constexpr double kNoBest = 9999999999.0;

// The angle in degrees whose cosine is the ratio; rounding may push a ratio
// of a straight run just past 1.
double AcosDegrees(double ratio)
{
    return std::acos(std::clamp(ratio, -1.0, 1.0)) * 360.0 / (2 * M_PI);
}

double DegreesToRadians(double degrees)
{
    return degrees / 360.0 * 2 * M_PI;
}

// The direction of the cell's west edge, in degrees, and its length in pixels.
double WestEdgeAngle(SImagePoint base, const CRasterRegistration& west, double& length)
{
    const double ax = double(west.GetX()) - base.x;
    const double ay = double(west.GetY()) - base.y;
    length = std::sqrt(ax * ax + ay * ay);
    // The angle is 0 when the west point lies straight left of the base and grows as it moves up
    // the image: an offset of (-100, -100) gives 45, (-100, 100) gives 315. An edge without length
    // divides 0 by 0, and the resulting NaN is caught by the callers' checks.
    const double angle = 180 - AcosDegrees(ax / length);
    return ay > 0 ? 360 - angle : angle;
}

// Only the length of the north edge is used; the direction of both axes comes from the west edge.
double EdgeLength(SImagePoint base, const CRasterRegistration& end)
{
    const double bx = double(end.GetX()) - base.x;
    const double by = double(end.GetY()) - base.y;
    return std::sqrt(bx * bx + by * by);
}

SImagePoint PixelOf(const CRasterRegistration& registration)
{
    return {registration.GetX(), registration.GetY()};
}

} // namespace

void CRasterRegistrationList::ReadBinary(CChartFileReader& reader)
{
    const std::int32_t count = reader.ReadCount(CRasterRegistration::kRecordBytes);
    m_items.resize(static_cast<std::size_t>(count));
    for (CRasterRegistration& registration : m_items)
        registration.ReadBinary(reader);
}

// The longitudes are compared exactly, which works because a column of the grid shares one value.
int CRasterRegistrationList::FindNorthNeighbour(SImagePoint pixel, const CChartPoint& position) const
{
    return FindNearestPixel(pixel, [&](const CChartPoint& point) {
        return point.GetLongitude() == position.GetLongitude() && point.GetLatitude() > position.GetLatitude();
    });
}

// Western form makes this hold across the date line: a point at 179 counts as -181 and so lies
// west of one at -179.
int CRasterRegistrationList::FindWestNeighbour(SImagePoint pixel, const CChartPoint& position) const
{
    return FindNearestPixel(pixel, [&](const CChartPoint& point) {
        return point.GetLatitude() == position.GetLatitude() && point.GetLongitude() < position.GetLongitude();
    });
}

int CRasterRegistrationList::FindNearestPixel(SImagePoint pixel,
                                              const std::function<bool(const CChartPoint&)>& accept) const
{
    int found = -1;
    double best = kNoBest;
    for (int i = 0; i < GetSize(); ++i) {
        if (!accept(m_items[i].GetPoint()))
            continue;
        const double dx = double(m_items[i].GetX()) - pixel.x;
        const double dy = double(m_items[i].GetY()) - pixel.y;
        const double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

// The cell is written only on success, so a point without neighbours leaves the caller's best cell
// untouched.
bool CRasterRegistrationList::FindCell(int index, SImagePoint pixel, SCell& cell) const
{
    const CChartPoint point = m_items[index].GetPoint();
    const int west = FindWestNeighbour(pixel, point);
    const int north = FindNorthNeighbour(pixel, point);
    if (west < 0 || north < 0)
        return false;
    cell = {index, west, north};
    return true;
}

SImagePoint CRasterRegistrationList::PointToPixel(const CChartPoint& given) const
{
    const CChartPoint position = CRasterRegistration::InWesternForm(given);
    SCell cell;
    double best = kNoBest;
    for (int i = 0; i < GetSize(); ++i) {
        const CChartPoint point = m_items[i].GetPoint();
        const double dLat = position.GetLatitude() - point.GetLatitude();
        const double dLon = position.GetLongitude() - point.GetLongitude();
        const double d = dLat * dLat + dLon * dLon;
        // The distance is lowered only when the point has a cell; otherwise a nearer border point
        // would shut out usable ones. Testing the distance first also saves the two neighbour
        // scans for points that cannot win.
        if (d < best && FindCell(i, PixelOf(m_items[i]), cell))
            best = d;
    }
    if (cell.base < 0)
        return {0, 0};

    const SImagePoint base = PixelOf(m_items[cell.base]);
    const CChartPoint basePoint = m_items[cell.base].GetPoint();
    double westLength = 0;
    const double westAngle = WestEdgeAngle(base, m_items[cell.west], westLength);
    const double northLength = EdgeLength(base, m_items[cell.north]);
    // Pixels east of the base point. The divisor cannot be 0, since the west neighbour lies
    // strictly west. With the base at pixel (100, 100), latitude 40, longitude -100, and
    // neighbours 100 pixels and one degree away, latitude 40.25 and longitude -100.25 give u = -25
    // and v = 25, about pixel (75, 75).
    const double u = -westLength * (position.GetLongitude() - basePoint.GetLongitude()) /
                     (m_items[cell.west].GetPoint().GetLongitude() - basePoint.GetLongitude());
    const double v = northLength * (position.GetLatitude() - basePoint.GetLatitude()) /
                     (m_items[cell.north].GetPoint().GetLatitude() - basePoint.GetLatitude());
    const double r = std::sqrt(u * u + v * v);
    // Only a position with no run from the base point has no direction; every
    // other one is placed inside the cell, however near, so that a moving
    // aircraft glides across grid points instead of snapping onto them.
    if (r == 0 || !std::isfinite(westAngle))
        return base;
    // The arc cosine covers only 0 to 180 degrees; the sign of v tells north from south, so due
    // south becomes 270.
    double beta = AcosDegrees(u / r);
    if (v < 0)
        beta = 360 - beta;
    const double theta = DegreesToRadians(beta - westAngle);
    // The sine is subtracted because pixel rows grow downward while v grows northward.
    return {TruncatePixel(base.x + std::trunc(std::cos(theta) * r)),
            TruncatePixel(base.y - std::trunc(std::sin(theta) * r))};
}

CChartPoint CRasterRegistrationList::PixelToPoint(SImagePoint pixel) const
{
    SCell cell;
    double best = kNoBest;
    for (int i = 0; i < GetSize(); ++i) {
        const double dx = double(pixel.x) - m_items[i].GetX();
        const double dy = double(pixel.y) - m_items[i].GetY();
        const double d = dx * dx + dy * dy;
        // The neighbours are chosen nearest to the given pixel here, whereas PointToPixel chooses
        // them nearest to the base point's own pixel.
        if (d < best && FindCell(i, pixel, cell))
            best = d;
    }
    if (cell.base < 0)
        return CChartPoint(0, 0);

    const SImagePoint base = PixelOf(m_items[cell.base]);
    const CChartPoint basePoint = m_items[cell.base].GetPoint();
    const double dx = double(pixel.x) - base.x;
    const double dy = double(pixel.y) - base.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    double westLength = 0;
    const double westAngle = WestEdgeAngle(base, m_items[cell.west], westLength);
    const double northLength = EdgeLength(base, m_items[cell.north]);
    // A cell whose edges have no length gives no scale: the base point stands.
    if (length == 0 || westLength == 0 || northLength == 0)
        return basePoint;
    double beta = AcosDegrees(dx / length);
    if (dy > 0)
        beta = 360 - beta;
    // The angle is added here and subtracted in PointToPixel, so the two turns undo each other.
    const double theta = DegreesToRadians(beta + westAngle);
    const double westLon = m_items[cell.west].GetPoint().GetLongitude();
    const double northLat = m_items[cell.north].GetPoint().GetLatitude();
    // With the base at longitude -100 and its west neighbour 100 pixels left at -101, a pixel 50
    // to the right of the base gives -99.5.
    const double longitude =
        basePoint.GetLongitude() - (westLon - basePoint.GetLongitude()) * (std::cos(theta) * length / westLength);
    const double latitude =
        basePoint.GetLatitude() + (northLat - basePoint.GetLatitude()) * (std::sin(theta) * length / northLength);
    return CChartPoint(latitude, longitude);
}

CChartRect CRasterRegistrationList::GetBounds(double start) const
{
    // The edges start inside out, so the first point replaces all four. Points at 170 and -170
    // give west -190 and east -170.
    CChartRect bounds(start, -start, -start, start);
    for (const CRasterRegistration& registration : m_items) {
        const CChartPoint point = registration.GetPoint();
        bounds.SetWest(std::min(bounds.GetWest(), point.GetLongitude()));
        bounds.SetEast(std::max(bounds.GetEast(), point.GetLongitude()));
        bounds.SetNorth(std::max(bounds.GetNorth(), point.GetLatitude()));
        bounds.SetSouth(std::min(bounds.GetSouth(), point.GetLatitude()));
    }
    return bounds;
}
