#pragma once
// One radio frequency of an airport: its kind (Tower, ATIS, ...) and the
// frequency in MHz.

#include "CoreObject.h"

#include <string>

class CCommItem : public CCoreObject {
public:
    // The kinds the waypoint information pages list.
    static constexpr int kApproach = 0;
    static constexpr int kATIS = 1;
    static constexpr int kTower = 4;
    static constexpr int kDeparture = 7;
    static constexpr int kCTAF = 10;
    static constexpr int kUnicom = 11;
    static constexpr int kASOS = 29;
    // Kinds run from 0 to kLastKind.
    static constexpr int kLastKind = 43;

    CCommItem(int kind, double frequencyMHz);

    int GetKind() const { return m_nKind; }
    double GetFrequency() const { return m_dFrequency; }
    std::string GetTypeName() const { return GetTypeName(m_nKind); }
    // "Approach", "ATIS", "Ground" ...; empty for a code that is no kind.
    static std::string GetTypeName(int kind);

private:
    int m_nKind;
    double m_dFrequency;   // MHz
};
