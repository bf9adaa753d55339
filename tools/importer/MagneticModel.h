#pragma once
// The World Magnetic Model: the declination at a point from the model's
// spherical-harmonic coefficients (a WMM.COF file: a header line with the
// epoch, then "n m g h dg dh" lines, nT and nT a year).

#include <string>
#include <vector>

class CMagneticModel {
public:
    // False, with the reason in error, when the file is missing or malformed.
    bool Load(const std::string& path, std::string& error);

    // Degrees east positive at a geodetic latitude and longitude (degrees), on
    // the ellipsoid, at the decimal year given.
    double Declination(double latitude, double longitude, double year) const;

private:
    static constexpr int kMaxDegree = 12;
    static int Index(int n, int m) { return n * (kMaxDegree + 1) + m; }

    double m_epoch = 0;
    std::vector<double> m_g, m_h, m_dg, m_dh;
};
