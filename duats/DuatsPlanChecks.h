#pragma once
// The checks a request's fields pass before it goes to the host, shared by
// the request kinds and their dialogs.

#include <string>

class CDuatsPlanChecks {
public:
    // A registration's first letter lies from B to Y (after upper-casing).
    static bool IsRegistration(const std::string& text);
    // The decimal number at the start of the text (after blanks); 0 without one.
    static long LeadingNumber(const std::string& text);
    // Four characters whose leading number is above 0, as "0130" (not "01:30").
    static bool IsHoursMinutes(const std::string& text);
    // "hhmm" (any four characters) or a delay from now, "+mmmm".
    static bool IsDepartTime(const std::string& text);
    // A number the text starts with; "FL85" has none.
    static bool IsAltitude(const std::string& text);
    // Four characters ("hhmm") other than "0000".
    static bool IsTimeEnroute(const std::string& text);
    // Altitudes go to the host in hundreds of feet. A value from 1000 up was
    // typed in feet ("8500") and becomes hundreds ("85"); smaller ones stand.
    static std::string AltitudeHundreds(const std::string& text);
    static std::string UpperCase(std::string text);
};
