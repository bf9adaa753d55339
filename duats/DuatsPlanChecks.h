#pragma once
// The checks a flight plan passes before it goes to the host, shared by the
// filing kinds and their forms.

#include <string>

class CDuatsPlanChecks {
public:
    // A registration's first letter lies from B to Y (after upper-casing).
    static bool IsRegistration(const std::string& text);
    // The decimal number at the start of the text (after blanks); 0 without one.
    static long LeadingNumber(const std::string& text);
    // Four characters whose leading number is above 0, as "0130".
    static bool IsHoursMinutes(const std::string& text);
    static std::string UpperCase(std::string text);
};
