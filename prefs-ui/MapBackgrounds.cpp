/*
 * Keeps the backgrounds in one table and answers the name and number lookups by searching it in
 * order.
 */
#include "MapBackgrounds.h"

const std::vector<SMapBackground>& MapBackgrounds()
{
    // The code is a key, not a position: "Sectional" has 8 but stands fifth, so the table cannot
    // be indexed by code.
    static const std::vector<SMapBackground> backgrounds = {
        {0, "None", true},        {1, "Terrain", true},      {2, "Light", true},        {3, "Brown", true},
        {8, "Sectional", true},   {9, "WAC", false},         {10, "TAC", false},        {11, "Low Enroute", true},
        {12, "High Enroute", false}, {13, "Landsat", false}};
    return backgrounds;
}

std::vector<std::string> MapBackgroundNames(bool portable)
{
    std::vector<std::string> names;
    for (const SMapBackground& background : MapBackgrounds())
        if (background.portable || !portable)
            names.emplace_back(background.name);
    return names;
}

std::string MapBackgroundName(int code)
{
    for (const SMapBackground& background : MapBackgrounds())
        if (background.code == code)
            return background.name;
    return {};
}

int MapBackgroundCode(const std::string& name)
{
    for (const SMapBackground& background : MapBackgrounds())
        if (name == background.name)
            return background.code;
    // 0 is also the code of "None", so the result does not tell the two apart.
    return 0;
}
