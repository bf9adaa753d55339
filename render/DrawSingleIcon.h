#pragma once
// One navigation icon placed on the map by a layer, drawn by the compositor
// on every frame; and the compositor's list of them.

#include "ChartPoint.h"
#include "CoreList.h"
#include "CoreObject.h"

class CGDImage;

class CDrawSingleIcon : public CCoreObject {
public:
    // Icon kinds the layers use.
    static constexpr int kAirport = 1;
    static constexpr int kVor = 2;
    static constexpr int kNdb = 3;
    static constexpr int kFix = 4;
    static constexpr int kObstruction = 5;

    // icon stays the icon package's. angleDeg turns it clockwise; an upright
    // icon keeps that angle on the screen when the map turns, any other turns
    // with the map.
    CDrawSingleIcon(CGDImage* icon, const CChartPoint& position, int kind, bool upright, double angleDeg);

    CGDImage* GetIcon() const { return m_pIcon; }
    const CChartPoint& GetPosition() const { return m_position; }
    int GetKind() const { return m_kind; }
    bool IsUpright() const { return m_upright; }
    double GetAngle() const { return m_angleDeg; }

private:
    CGDImage* m_pIcon;
    CChartPoint m_position;
    int m_kind;
    double m_angleDeg;
    bool m_upright;
};

// Owns its elements; its owner deletes them (DeleteAll).
class COpenGLNavIconList : public CCoreList {
public:
    // Deletes the icons of that kind, keeping the others in order; returns
    // how many are left.
    int RemoveKind(int kind);
};
