/*
 * Picks the file stems for an item: a given stem wins even for a layered item, so 205 with "terr4"
 * gives just "terr4", while 205 without one gives its five levels.
 */
#include "LayeredItems.h"

#include <map>

std::vector<std::string> GetItemStems(int itemId, const std::string& stem, const std::string& fileName)
{
    if (!stem.empty())
        return {stem};
    static const std::map<int, std::vector<std::string>> levels = {
        {133, {"terr3"}},
        {205, {"terr2", "terr4", "terr5", "terr6", "terr7"}},
        {134, {"satlevel2", "satlevel3", "satlevel4", "satlevel5", "satlevel6", "satlevel7", "satlevel8"}},
        {137, {"satlevel9"}},
    };
    const auto found = levels.find(itemId);
    return found == levels.end() ? std::vector<std::string>{fileName} : found->second;
}
