#pragma once
// RMC, the recommended minimum fix: time, status, position, speed, course
// and magnetic variation.

#include "NmeaSentence.h"

class CNmeaRMC : public CNmeaSentence {
public:
    explicit CNmeaRMC(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaRMC(CNmeaSentence sentence);

    // Seconds since midnight UTC.
    int GetTime() const;
    // The fraction of the second, for receivers that fix more than once a second.
    int GetMilliseconds() const;
    // True only for status "A" (data valid).
    bool IsStatusValid() const;
    double GetLatitude() const;
    double GetLongitude() const;
    bool HasPosition() const;
    double GetSpeedKnots() const;
    // Degrees true.
    double GetCourse() const;
    // Degrees, east positive.
    double GetMagneticVariation() const;

private:
    void CheckLayout();
};
