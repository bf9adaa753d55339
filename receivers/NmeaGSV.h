#pragma once
// GSV, the satellites in view: one of a series of messages, each describing
// up to four satellites.

#include "NmeaSentence.h"

class CNmeaGSV : public CNmeaSentence {
public:
    static constexpr int kSatellitesPerMessage = 4;

    explicit CNmeaGSV(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaGSV(CNmeaSentence sentence);

    int GetMessageCount() const;
    // 1-based number of this message in its series.
    int GetMessageNumber() const;
    int GetSatellitesInView() const;

    // Satellite i (0 .. 3) of this message; 0 for one the message does not
    // carry (the last message of a series may describe fewer than four).
    int GetPRN(int i) const;
    // Degrees.
    int GetElevation(int i) const;
    int GetAzimuth(int i) const;
    // dB-Hz.
    int GetSNR(int i) const;
    // The signal the series describes, a field after the satellites that
    // receivers of several bands send ("1" for GPS L1 C/A); 0 without it.
    int GetSignalId() const;

private:
    void CheckLayout();
    int SatelliteField(int i, int offset) const;
};
