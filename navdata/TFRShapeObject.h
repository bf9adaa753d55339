#pragma once
// One polygon of a temporary flight restriction's boundary, in degrees. The
// server sends boundaries as a compact text of elements, each a letter and
// its positions ("N" latitude, then "W" or "E" longitude, decimal degrees):
//   C N lat W lon R rrrrrr      circle of radius rrrrrr nm (six characters)
//   L N lat W lon               one point
//   A [-] N lat W lon N lat W lon [N lat W lon]
//                               arc around the first position from the second
//                               to the third (or to the shape's previous point),
//                               clockwise unless the direction is "-"
// A shape starts at the beginning of the text or at an "R" (ordinary) or "B"
// (cut-out, an area taken out of the restriction) in place of an element.

#include "CoreList.h"
#include "CoreObject.h"

#include <cstddef>
#include <string>

class CChartPoint;

class CTFRShapeObject : public CCoreObject {
public:
    // Points of one circle: every 3 degrees, the first repeated at the end.
    static constexpr int kCirclePoints = 121;
    // A generous bound on the points of one shape; a text that asks for more
    // is not a boundary anyone drew.
    static constexpr int kMaxPoints = 50000;

    CTFRShapeObject() = default;
    ~CTFRShapeObject() override;
    CTFRShapeObject(const CTFRShapeObject&) = delete;
    CTFRShapeObject& operator=(const CTFRShapeObject&) = delete;

    // Parses one shape from the start of text and removes what it used. It
    // takes no further element once it holds maxPoints points. An element it
    // cannot read ends the whole boundary: the text is emptied and the points
    // read before it stay.
    void Parse(std::string& text, int maxPoints = kMaxPoints);
    // The same from position pos of a text left as it is; returns the
    // position after the shape (the text's size when the boundary ends).
    std::size_t Parse(const std::string& text, std::size_t pos, int maxPoints = kMaxPoints);

    // 1 for a cut-out shape, else 0.
    int GetCutOut() const { return m_nCutOut; }
    // The letter of the shape's last element: "C" circle, "L" point, "A" arc;
    // empty when it has none.
    const std::string& GetCode() const { return m_strCode; }
    int GetPointCount() const { return m_points.GetSize(); }
    // Null outside 0 .. count - 1.
    const CChartPoint* GetPoint(int index) const;

private:
    // Each reads one element starting at pos and moves pos past it; false,
    // with pos anywhere, when the element cannot be read.
    bool ParseCircle(const std::string& text, std::size_t& pos);
    bool ParsePoint(const std::string& text, std::size_t& pos);
    bool ParseArc(const std::string& text, std::size_t& pos);
    // Points that are not numbers (a circle at the pole, say) are left out.
    void AddPoint(double latitude, double longitude);

    int m_nCutOut = 0;
    std::string m_strCode;
    CCoreList m_points;   // CChartPoint, owned, in drawing order
};
