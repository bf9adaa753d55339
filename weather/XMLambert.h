#pragma once
// The Lambert conformal grid of a GRIB edition 1 message: the grid
// description section from its octet 7 on. Positions are degrees, north and
// east positive; lengths are metres. Fields the program does not use are
// kept as read.

#include "CoreObject.h"

#include <cstddef>

class CXMLambert : public CCoreObject {
public:
    // Bytes read: grid description octets 7 to 40.
    static constexpr std::size_t kLength = 34;

    // The empty grid (no points).
    CXMLambert() = default;
    // Reads kLength bytes from grid, which points at grid description octet 7;
    // the caller has checked that they are there.
    explicit CXMLambert(const unsigned char* grid);

    int GetNx() const { return m_nx; }
    int GetNy() const { return m_ny; }
    double GetLa1() const { return m_la1; }
    double GetLo1() const { return m_lo1; }
    // Whole degrees: the orientation meridian is kept without its fraction.
    double GetLoV() const { return m_loV; }
    int GetDx() const { return m_dx; }
    int GetDy() const { return m_dy; }
    int GetResolutionFlags() const { return m_resolutionFlags; }
    int GetProjectionCentre() const { return m_projectionCentre; }
    int GetScanningMode() const { return m_scanningMode; }
    long GetLatin1() const { return m_latin1; }
    long GetLatin2() const { return m_latin2; }
    long GetSouthPoleLatitude() const { return m_southPoleLatitude; }
    long GetSouthPoleLongitude() const { return m_southPoleLongitude; }

private:
    int m_nx = 0;
    int m_ny = 0;
    double m_la1 = 0;
    double m_lo1 = 0;
    int m_resolutionFlags = 0;
    double m_loV = 0;
    int m_dx = 0;
    int m_dy = 0;
    int m_projectionCentre = 0;
    int m_scanningMode = 0;
    long m_latin1 = 0;
    long m_latin2 = 0;
    long m_southPoleLatitude = 0;
    long m_southPoleLongitude = 0;
};
