#pragma once
// VTG, the track made good and ground speed.

#include "NmeaSentence.h"

class CNmeaVTG : public CNmeaSentence {
public:
    explicit CNmeaVTG(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaVTG(CNmeaSentence sentence);

    // Degrees.
    double GetTrueTrack() const;
    double GetMagneticTrack() const;
    double GetSpeedKnots() const;
    double GetSpeedKmh() const;

private:
    void CheckLayout();
};
