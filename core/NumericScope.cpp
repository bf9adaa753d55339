#include "NumericScope.h"

#include <cstdlib>

locale_t CNumericLocale()
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return classic;
}

double ReadCReal(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, CNumericLocale());
}

CNumericScope::CNumericScope()
    : m_previous(uselocale(CNumericLocale()))
{
}

CNumericScope::~CNumericScope()
{
    uselocale(m_previous);
}
