#include "NmeaGLL.h"

#include <utility>

CNmeaGLL::CNmeaGLL(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaGLL::CNmeaGLL(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaGLL::CheckLayout()
{
    RequireLayout("GLL", 6);
}

double CNmeaGLL::GetLatitude() const { return FieldLatitude(1, 2); }
double CNmeaGLL::GetLongitude() const { return FieldLongitude(3, 4); }
bool CNmeaGLL::HasPosition() const { return FieldsHoldPosition(1); }
int CNmeaGLL::GetTime() const { return FieldTimeOfDay(5); }
int CNmeaGLL::GetMilliseconds() const { return FieldMilliseconds(5); }
bool CNmeaGLL::IsStatusValid() const { return FieldIs(6, "A"); }
