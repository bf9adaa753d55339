#pragma once
// GLL, the geographic position: position, time and status.

#include "NmeaSentence.h"

class CNmeaGLL : public CNmeaSentence {
public:
    explicit CNmeaGLL(const std::string& text);
    // Takes over the parse of a sentence read as another type or none.
    explicit CNmeaGLL(CNmeaSentence sentence);

    double GetLatitude() const;
    double GetLongitude() const;
    bool HasPosition() const;
    int GetTime() const;
    // The fraction of the second, for receivers that fix more than once a second.
    int GetMilliseconds() const;
    bool IsStatusValid() const;

private:
    void CheckLayout();
};
