#pragma once
// One storm cell of the storm-cell product: a 22-byte record placed by
// bearing and range from the product's reference point. Only the identifier
// and the position are used; the other values are kept with their scalings.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CXMscits : public CCoreObject {
public:
    static constexpr std::size_t kRecordBytes = 22;

    // Reads kRecordBytes bytes from record; the caller has checked they are there.
    CXMscits(const std::uint8_t* record, double referenceLatitude, double referenceLongitude);

    const CChartPoint& GetPosition() const { return m_position; }

    int m_value1 = 0;
    std::string m_id;
    int m_value2 = 0;
    int m_value3 = 0;
    double m_value4 = 0;
    double m_value5 = 0;
    double m_tenths1 = 0;
    double m_tenths2 = 0;
    double m_value6 = 0;
    double m_bearingDeg = 0;  // from the reference point
    double m_rangeNm = 0;     // from the reference point
    double m_value7 = 0;
    int m_value8 = 0;
    double m_value9 = 0;
    int m_value10 = 0;
    double m_value11 = 0;
    double m_value12 = 0;

private:
    CChartPoint m_position;
};
