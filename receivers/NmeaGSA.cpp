#include "NmeaGSA.h"

#include <utility>

CNmeaGSA::CNmeaGSA(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaGSA::CNmeaGSA(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaGSA::CheckLayout()
{
    RequireLayout("GSA", 17);
}

char CNmeaGSA::GetMode() const
{
    const std::string_view mode = Field(1);
    return mode.empty() ? 0 : mode[0];
}

int CNmeaGSA::GetFixType() const { return FieldInteger(2); }

int CNmeaGSA::GetSatelliteId(int i) const
{
    return i >= 0 && i < kSatelliteIds ? FieldInteger(3 + i) : 0;
}

double CNmeaGSA::GetPDOP() const { return FieldReal(15); }
double CNmeaGSA::GetHDOP() const { return FieldReal(16); }
double CNmeaGSA::GetVDOP() const { return FieldReal(17); }
int CNmeaGSA::GetSystemId() const { return FieldInteger(18); }
