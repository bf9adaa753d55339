#pragma once
// GGA, the fix data: time, position, fix quality, satellites, HDOP and altitude.

#include "NmeaSentence.h"

class CNmeaGGA : public CNmeaSentence {
public:
    explicit CNmeaGGA(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaGGA(CNmeaSentence sentence);

    int GetTime() const;
    // The fraction of the second, for receivers that fix more than once a second.
    int GetMilliseconds() const;
    double GetLatitude() const;
    double GetLongitude() const;
    bool HasPosition() const;
    // 0 no fix, 1 GPS fix, 2 differential fix.
    int GetFixQuality() const;
    int GetSatellitesUsed() const;
    double GetHDOP() const;
    // Metres above mean sea level.
    double GetAltitude() const;

private:
    void CheckLayout();
};
