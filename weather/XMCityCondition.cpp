#include "XMCityCondition.h"

#include <array>

std::string CityConditionName(const std::string& condition)
{
    static constexpr std::array<const char*, 26> kNames{
        "FAIR",   "PTCLDY", "CLOUDY", "DUST",   "MOCLDY", "FOGGY",  "VRYHOT", "HAZE",   "VRYCLD",
        "SNOSHW", "SMOKE",  "DRZZLE", "FLRRYS", "WINDY",  "RNSHOW", "BLZZRD", "BLGSNO", "RAIN",
        "SNOW",   "TSTRMS", "SUNNY",  "CLEAR",  "SHWRS",  "SLEET",  "FZRAIN", "FZDRZL"};
    if (condition.empty() || condition[0] < 'A' || condition[0] > 'Z')
        return {};
    return kNames[static_cast<std::size_t>(condition[0] - 'A')];
}
