#pragma once
// A position the airway chain search has already expanded.

#include "CoreObject.h"

class CPlainCheckPt : public CCoreObject {
public:
    CPlainCheckPt(double latitude, double longitude) : m_latitude(latitude), m_longitude(longitude) {}

    double GetLatitude() const { return m_latitude; }
    double GetLongitude() const { return m_longitude; }

private:
    double m_latitude;
    double m_longitude;
};
