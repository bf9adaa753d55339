#include "NmeaGSV.h"

#include <utility>

CNmeaGSV::CNmeaGSV(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaGSV::CNmeaGSV(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaGSV::CheckLayout()
{
    RequireLayout("GSV", 3);
}

int CNmeaGSV::GetMessageCount() const { return FieldInteger(1); }
int CNmeaGSV::GetMessageNumber() const { return FieldInteger(2); }
int CNmeaGSV::GetSatellitesInView() const { return FieldInteger(3); }

int CNmeaGSV::SatelliteField(int i, int offset) const
{
    // A satellite counts only when all four of its fields were sent.
    if (i < 0 || i >= kSatellitesPerMessage || GetFieldCount() < 8 + 4 * i)
        return 0;
    return FieldInteger(4 + 4 * i + offset);
}

int CNmeaGSV::GetPRN(int i) const { return SatelliteField(i, 0); }
int CNmeaGSV::GetElevation(int i) const { return SatelliteField(i, 1); }
int CNmeaGSV::GetAzimuth(int i) const { return SatelliteField(i, 2); }
int CNmeaGSV::GetSNR(int i) const { return SatelliteField(i, 3); }

int CNmeaGSV::GetSignalId() const
{
    // Fields 1 to 3, four for each satellite, then the signal when sent; a
    // lone field after the first three is a cut satellite unless none is in
    // view.
    const int count = GetFieldCount();
    const bool sent = (count - 4) % 4 == 1 && (count > 5 || GetSatellitesInView() == 0);
    return sent ? FieldInteger(count - 1) : 0;
}
