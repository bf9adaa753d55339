#pragma once
// Numbers in files are read and written in the "C" locale whatever locale
// the user runs: under a decimal comma a position written "38,500000" or a
// "38.5" read as 38 would move the aircraft.

#include <locale.h>

#include <string>

// The "C" locale, made once for the whole program.
locale_t CNumericLocale();

// strtod in the "C" locale: leading blanks skipped, as much of the text as
// forms a number read, 0 when none does.
double ReadCReal(const std::string& text);

// While it lives, printf and strtod on the calling thread work in the "C"
// locale; the thread's own locale comes back afterwards.
class CNumericScope {
public:
    CNumericScope();
    ~CNumericScope();
    CNumericScope(const CNumericScope&) = delete;
    CNumericScope& operator=(const CNumericScope&) = delete;

private:
    locale_t m_previous;
};
