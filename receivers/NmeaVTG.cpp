/*
 * Reads track and ground speed from fields 1, 3, 5 and 7 of a VTG sentence, after either
 * constructor has run the same layout check for seven fields.
 */
#include "NmeaVTG.h"

#include <utility>

CNmeaVTG::CNmeaVTG(const std::string& text) : CNmeaSentence(text)
{
    CheckLayout();
}

CNmeaVTG::CNmeaVTG(CNmeaSentence sentence) : CNmeaSentence(std::move(sentence))
{
    CheckLayout();
}

void CNmeaVTG::CheckLayout()
{
    RequireLayout("VTG", 7);
}

double CNmeaVTG::GetTrueTrack() const { return FieldReal(1); }
double CNmeaVTG::GetMagneticTrack() const { return FieldReal(3); }
double CNmeaVTG::GetSpeedKnots() const { return FieldReal(5); }
double CNmeaVTG::GetSpeedKmh() const { return FieldReal(7); }
