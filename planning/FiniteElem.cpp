#include "FiniteElem.h"

#include "Markup.h"

#include <cmath>

double GetFiniteElemDouble(CMarkup& parser, const std::string& name, double defaultValue)
{
    const double value = parser.GetElemDouble(name, defaultValue);
    return std::isfinite(value) ? value : defaultValue;
}
