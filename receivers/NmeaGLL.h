#pragma once
// GLL, the geographic position: position, time and status.

#include "NmeaSentence.h"

class CNmeaGLL : public CNmeaSentence {
public:
    explicit CNmeaGLL(const std::string& text);
    explicit CNmeaGLL(const CNmeaSentence& sentence);

    double GetLatitude() const;
    double GetLongitude() const;
    int GetTime() const;
    bool IsStatusValid() const;

private:
    void CheckLayout();
};
