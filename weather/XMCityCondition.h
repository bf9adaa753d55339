#pragma once
// The name the cockpit shows for a day's condition of the city forecasts,
// by the condition text's first letter ("U" is "SUNNY").

#include <string>

// Empty for a text that does not start with a capital letter.
std::string CityConditionName(const std::string& condition);
