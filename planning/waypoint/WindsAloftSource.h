#pragma once
// The winds aloft as the navigation log asks for them: the forecast station
// nearest a point, and its wind at an altitude. The weather decoders' winds
// list answers it; the planning model sits below the weather library, so it
// borrows the list through this face.

class CChartPoint;

class IWindsAloftStation {
public:
    virtual ~IWindsAloftStation() = default;
    // The wind at the altitude (feet): direction it blows from (0 to 359)
    // and speed in knots, both whole numbers.
    virtual void GetWindAtAltitude(double altitudeFt, int& direction, int& speedKt) const = 0;
};

class IWindsAloftSource {
public:
    virtual ~IWindsAloftSource() = default;
    // The station nearest the point, with no distance limit; null when the
    // source holds no station.
    virtual const IWindsAloftStation* FindNearestWinds(const CChartPoint& point) const = 0;
};
