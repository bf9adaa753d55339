#include "LambertProjection.h"

#include "GreatCircle.h"
#include "XMLambert.h"

#include <cmath>

namespace {

// GRIB edition 1 takes the earth as a sphere of this radius.
constexpr double kEarthRadiusM = 6367470;

double HalfColatitudeTan(double latitude)
{
    return std::tan(kPi / 4 + latitude / 2);
}

// A standard parallel in thousandths of a degree, strictly between the
// equator and a pole; NaN otherwise.
double StandardParallel(long millidegrees)
{
    const double latitude = millidegrees / 1000.0;
    return latitude > 0 && latitude < 90 ? DegToRad(latitude) : NAN;
}

// Longitude east of the orientation meridian, in -180 to 180.
double FromOrientation(double longitude, double orientation)
{
    return std::remainder(longitude - orientation, 360.0);
}

} // namespace

CLambertProjection::CLambertProjection(const CXMLambert& grid)
    : m_orientationDeg(grid.GetLoV()), m_dx(grid.GetDx()), m_dy(grid.GetDy())
{
    const double first = StandardParallel(grid.GetLatin1());
    const double second = StandardParallel(grid.GetLatin2());
    // A tangent cone touches at one parallel; a secant cone cuts at two.
    m_cone = first == second ? std::sin(first)
                             : std::log(std::cos(first) / std::cos(second))
                                   / std::log(HalfColatitudeTan(second) / HalfColatitudeTan(first));
    m_apexScale = kEarthRadiusM * std::cos(first) * std::pow(HalfColatitudeTan(first), m_cone) / m_cone;
    const double theta = m_cone * DegToRad(FromOrientation(grid.GetLo1(), m_orientationDeg));
    const double rho = Radius(DegToRad(grid.GetLa1()));
    m_firstX = rho * std::sin(theta);
    m_firstY = -rho * std::cos(theta);
    m_valid = std::isfinite(m_cone) && m_cone > 0 && std::isfinite(m_apexScale) && std::isfinite(m_firstX)
              && std::isfinite(m_firstY);
}

double CLambertProjection::Radius(double latitude) const
{
    return m_apexScale / std::pow(HalfColatitudeTan(latitude), m_cone);
}

CChartPoint CLambertProjection::GetGridPoint(int column, int row) const
{
    const double x = m_firstX + column * m_dx;
    const double y = m_firstY + row * m_dy;
    const double rho = std::hypot(x, y);
    const double latitude = 2 * std::atan(std::pow(m_apexScale / rho, 1 / m_cone)) - kPi / 2;
    const double longitude = m_orientationDeg + RadToDeg(std::atan2(x, -y) / m_cone);
    return CChartPoint(RadToDeg(latitude), std::remainder(longitude, 360.0));
}

double CLambertProjection::GetGridTurn(double longitude) const
{
    return -m_cone * DegToRad(FromOrientation(longitude, m_orientationDeg));
}
