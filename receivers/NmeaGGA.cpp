#include "NmeaGGA.h"

#include <utility>

CNmeaGGA::CNmeaGGA(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaGGA::CNmeaGGA(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaGGA::CheckLayout()
{
    RequireLayout("GGA", 9);
}

int CNmeaGGA::GetTime() const { return FieldTimeOfDay(1); }
int CNmeaGGA::GetMilliseconds() const { return FieldMilliseconds(1); }
double CNmeaGGA::GetLatitude() const { return FieldLatitude(2, 3); }
double CNmeaGGA::GetLongitude() const { return FieldLongitude(4, 5); }
bool CNmeaGGA::HasPosition() const { return FieldsHoldPosition(2); }
int CNmeaGGA::GetFixQuality() const { return FieldInteger(6); }
int CNmeaGGA::GetSatellitesUsed() const { return FieldInteger(7); }
double CNmeaGGA::GetHDOP() const { return FieldReal(8); }
// The unit field after it is always metres; it is not read.
double CNmeaGGA::GetAltitude() const { return FieldReal(9); }
