#pragma once
// The flight-plan equipment suffix: one letter for the navigation equipment
// and the transponder an aircraft carries. Navigation choices 0-3 (none, DME,
// RNAV, TACAN) have a letter per transponder choice; the others (GPS and up)
// imply a transponder with altitude encoding and have one letter each.

#include <string>

constexpr int kNavigationChoices = 13;
constexpr int kTransponderChoices = 3;
// The transponder choice with altitude encoding.
constexpr int kTransponderWithAltitude = 0;

// True when the navigation choice implies a transponder with altitude encoding.
bool IsTransponderForced(int navigation);
// The letter of a choice pair; the transponder choice is ignored where it is
// forced. Empty for a choice out of range.
std::string EquipmentCodeFor(int navigation, int transponder);
// The choice pair whose letter is exactly code; false (both left as they
// were) when code is no letter of the table.
bool DecodeEquipmentCode(const std::string& code, int& navigation, int& transponder);
