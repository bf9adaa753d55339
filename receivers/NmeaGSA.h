#pragma once
// GSA, the fix mode, the satellites used and the dilutions of precision.

#include "NmeaSentence.h"

class CNmeaGSA : public CNmeaSentence {
public:
    static constexpr int kSatelliteIds = 12;

    explicit CNmeaGSA(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaGSA(CNmeaSentence sentence);

    // 'A' automatic, 'M' manual; 0 when the field is empty.
    char GetMode() const;
    // 1 no fix, 2 two-dimensional, 3 three-dimensional.
    int GetFixType() const;
    // PRN of used satellite i (0 .. 11); 0 for an empty slot or another i.
    int GetSatelliteId(int i) const;
    double GetPDOP() const;
    double GetHDOP() const;
    double GetVDOP() const;
    // The system field of a combined GSA (1 GPS, 2 GLONASS, 3 Galileo,
    // 4 BeiDou, 5 QZSS, 6 NavIC); 0 when the device does not send it.
    int GetSystemId() const;

private:
    void CheckLayout();
};
