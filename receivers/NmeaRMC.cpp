/*
 * Reads RMC fields by fixed number through the base class, once either constructor has checked the
 * layout; after a failed check the getters answer 0 or false.
 */
#include "NmeaRMC.h"

#include <utility>

CNmeaRMC::CNmeaRMC(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaRMC::CNmeaRMC(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaRMC::CheckLayout()
{
    // Field 11 must exist, so at least twelve fields with the address; empty ones count.
    RequireLayout("RMC", 11);
}

int CNmeaRMC::GetTime() const { return FieldTimeOfDay(1); }
int CNmeaRMC::GetMilliseconds() const { return FieldMilliseconds(1); }
bool CNmeaRMC::IsStatusValid() const { return FieldIs(2, "A"); }
double CNmeaRMC::GetLatitude() const { return FieldLatitude(3, 4); }
double CNmeaRMC::GetLongitude() const { return FieldLongitude(5, 6); }
bool CNmeaRMC::HasPosition() const { return FieldsHoldPosition(3); }
double CNmeaRMC::GetSpeedKnots() const { return FieldReal(7); }
double CNmeaRMC::GetCourse() const { return FieldReal(8); }

double CNmeaRMC::GetMagneticVariation() const
{
    const double variation = FieldReal(10);
    // Any side but "E" negates: 3.1 with "W" gives -3.1.
    return FieldIs(11, "E") ? variation : -variation;
}
