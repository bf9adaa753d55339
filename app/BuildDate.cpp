/*
 * Splits the compiler's date into three fields and finds the full month name by its first three
 * letters.
 */
#include "BuildDate.h"

#include <cstdio>
#include <cstring>

std::string BuildDateText(const char* compilerDate)
{
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // Room for the three letters %3s may store plus the terminating null.
    char month[4] = {};
    int day = 0;
    int year = 0;
    if (std::sscanf(compilerDate, "%3s %d %d", month, &day, &year) != 3)
        return compilerDate;
    for (int i = 0; i < 12; ++i) {
        if (std::strncmp(kMonths[i], month, 3) == 0)
            return std::string(kMonths[i]) + " " + std::to_string(day) + ", " + std::to_string(year);
    }
    // Three fields were read, but the month matches no name; case counts, so "SEP" ends here.
    return compilerDate;
}
