/*
 * Reads the coefficients of a spherical-harmonic field and evaluates them for a place and a time.
 * Load fills four flat arrays, the terms and their yearly change, all indexed by degree n and
 * order m, and must have returned true before Declination is called. Declination moves the point
 * into geocentric coordinates, builds the Legendre functions there, sums the field's north, east
 * and radial parts and turns the result back to the geodetic horizon.
 */
#include "MagneticModel.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

bool CMagneticModel::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) {
        error = "cannot read " + path;
        return false;
    }
    std::istringstream header(line);
    // The file writes decimals with a point, whatever locale the program runs in.
    header.imbue(std::locale::classic());
    if (!(header >> m_epoch)) {
        error = path + " has no epoch";
        return false;
    }
    const size_t size = (kMaxDegree + 1) * (kMaxDegree + 1);
    // Terms the file does not list stay zero and add nothing to the sums.
    m_g.assign(size, 0);
    m_h.assign(size, 0);
    m_dg.assign(size, 0);
    m_dh.assign(size, 0);
    int terms = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        fields.imbue(std::locale::classic());
        int n = 0, m = 0;
        double g = 0, h = 0, dg = 0, dh = 0;
        if (!(fields >> n >> m >> g >> h >> dg >> dh))
            continue;   // the closing line of nines
        // Keeps each term in its own slot: with rows of 13, n=1 m=13 would land on 26, the slot of
        // n=2 m=0.
        if (n < 1 || n > kMaxDegree || m < 0 || m > n) {
            error = path + ": no term n=" + std::to_string(n) + " m=" + std::to_string(m);
            return false;
        }
        m_g[size_t(Index(n, m))] = g;
        m_h[size_t(Index(n, m))] = h;
        m_dg[size_t(Index(n, m))] = dg;
        m_dh[size_t(Index(n, m))] = dh;
        ++terms;
    }
    if (terms == 0) {
        error = path + " holds no coefficients";
        return false;
    }
    return true;
}

double CMagneticModel::Declination(double latitude, double longitude, double year) const
{
    constexpr double a = 6378.137, b = 6356.7523142, earthRadius = 6371.2;
    const double radians = std::numbers::pi / 180;
    const double sinLat = std::sin(latitude * radians), cosLat = std::cos(latitude * radians);

    // Geodetic to geocentric: the colatitude's cosine and sine, the radius,
    // and the angle between the two verticals (to turn the field back).
    const double a2 = a * a, b2 = b * b;
    const double q = std::sqrt(a2 - (a2 - b2) * sinLat * sinLat);
    const double q2 = (a2 / b2) * (a2 / b2);
    // At 45 degrees latitude this gives about 0.7047 instead of 0.7071: the geocentric latitude
    // lies some 0.19 degrees nearer the equator.
    const double cosTheta = sinLat / std::sqrt(q2 * cosLat * cosLat + sinLat * sinLat);
    const double sinTheta = std::sqrt(1 - cosTheta * cosTheta);
    const double r = std::sqrt((a2 * a2 - (a2 * a2 - b2 * b2) * sinLat * sinLat) / (q * q));
    const double d = std::sqrt(a2 * cosLat * cosLat + b2 * sinLat * sinLat);
    const double cosTilt = d / r, sinTilt = (a2 - b2) * cosLat * sinLat / (r * d);

    // Schmidt semi-normalised Legendre functions and their derivatives by the
    // colatitude.
    std::vector<double> p(m_g.size(), 0), dp(m_g.size(), 0);
    p[size_t(Index(0, 0))] = 1;
    // Degrees must rise, as each term is made from those one and two degrees below.
    for (int n = 1; n <= kMaxDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            const size_t at = size_t(Index(n, m));
            if (m == n) {
                const double k = n == 1 ? 1 : std::sqrt((2.0 * n - 1) / (2.0 * n));
                const size_t below = size_t(Index(n - 1, n - 1));
                p[at] = k * sinTheta * p[below];
                dp[at] = k * (cosTheta * p[below] + sinTheta * dp[below]);
                continue;
            }
            const size_t one = size_t(Index(n - 1, m));
            // At m = n-1 there is no term two degrees below, and for n=1 its index would be
            // negative. With n=2 m=0, k is 1 and norm is 2, which gives (3 cosTheta cosTheta - 1)
            // / 2.
            const double two = n >= 2 && m <= n - 2 ? 1 : 0;
            const size_t twoAt = two ? size_t(Index(n - 2, m)) : 0;
            const double k = two ? std::sqrt(double((n - 1) * (n - 1) - m * m)) : 0;
            const double norm = std::sqrt(double(n * n - m * m));
            p[at] = ((2.0 * n - 1) * cosTheta * p[one] - k * (two ? p[twoAt] : 0)) / norm;
            dp[at] = ((2.0 * n - 1) * (cosTheta * dp[one] - sinTheta * p[one]) - k * (two ? dp[twoAt] : 0)) / norm;
        }
    }

    // The yearly change is applied linearly: 1.5 years after the epoch a term is g + 1.5 dg.
    const double years = year - m_epoch;
    double north = 0, east = 0, radial = 0;
    for (int n = 1; n <= kMaxDegree; ++n) {
        const double ratio = std::pow(earthRadius / r, n + 2);
        for (int m = 0; m <= n; ++m) {
            const size_t at = size_t(Index(n, m));
            const double g = m_g[at] + years * m_dg[at], h = m_h[at] + years * m_dh[at];
            const double cosM = std::cos(m * longitude * radians), sinM = std::sin(m * longitude * radians);
            north += ratio * (g * cosM + h * sinM) * dp[at];
            east += ratio * m * (g * sinM - h * cosM) * p[at];
            radial += ratio * (n + 1) * (g * cosM + h * sinM) * p[at];
        }
    }
    // The divisor is the same for every term, so it is applied once to the sum.
    east /= sinTheta;
    const double geodeticNorth = north * cosTilt - radial * sinTilt;
    // Taking both signs into account keeps the angle in the right quadrant; east of north comes
    // out positive.
    return std::atan2(east, geodeticNorth) / radians;
}
