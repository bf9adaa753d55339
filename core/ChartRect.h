#pragma once
// A geographic area by its west, east, north and south edges in degrees.
// Nothing swaps or normalises the edges: a rectangle whose west edge lies
// east of its east edge contains no point.

#include "CoreObject.h"

#include <string>

class CChartPoint;

class CChartRect : public CCoreObject {
    DECLARE_SERIAL(CChartRect)
public:
    CChartRect() = default;
    CChartRect(double west, double east, double north, double south);
    CChartRect(const CChartPoint& northWest, const CChartPoint& southEast);
    CChartRect(const CChartRect&) = default;
    CChartRect& operator=(const CChartRect&) = default;

    void Set(double west, double east, double north, double south);
    void Copy(const CChartRect& other) { *this = other; }

    double GetWest() const { return m_west; }
    double GetEast() const { return m_east; }
    double GetNorth() const { return m_north; }
    double GetSouth() const { return m_south; }
    void SetWest(double west) { m_west = west; }
    void SetEast(double east) { m_east = east; }
    void SetNorth(double north) { m_north = north; }
    void SetSouth(double south) { m_south = south; }

    // Edges count as inside.
    bool ContainsPoint(const CChartPoint& point) const;
    // Strict: a shared edge means the other is not contained.
    bool ContainsRect(const CChartRect& other) const;
    // Closed ranges: rectangles touching along an edge or a corner intersect.
    bool Intersects(const CChartRect& other) const;
    CChartPoint GetCenter() const;

    // "W 122 21.43" style texts of one edge.
    std::string FormatWest() const;
    std::string FormatEast() const;
    std::string FormatNorth() const;
    std::string FormatSouth() const;

    // North edge length times west edge length, great-circle, statute miles.
    double GetAreaSquareMiles() const;
    double GetAreaAcres() const;

    bool operator==(const CChartRect& other) const;
    bool operator!=(const CChartRect& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;

private:
    double m_west = 0;
    double m_east = 0;
    double m_north = 0;
    double m_south = 0;
};
