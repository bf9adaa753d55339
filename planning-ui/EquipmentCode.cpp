#include "EquipmentCode.h"

namespace {

// Rows by navigation choice; columns by transponder choice for the first
// four rows, the one letter of the row for the rest.
constexpr const char* kCodes[kNavigationChoices][kTransponderChoices] = {
    {"U", "T", "X"}, {"A", "B", "D"}, {"I", "C", "Y"}, {"P", "N", "M"},
    {"G"}, {"F"}, {"E"}, {"R"}, {"W"}, {"L"}, {"K"}, {"J"}, {"Q"},
};

} // namespace

bool IsTransponderForced(int navigation)
{
    return navigation >= 4;
}

std::string EquipmentCodeFor(int navigation, int transponder)
{
    if (navigation < 0 || navigation >= kNavigationChoices)
        return {};
    if (IsTransponderForced(navigation))
        transponder = kTransponderWithAltitude;
    if (transponder < 0 || transponder >= kTransponderChoices)
        return {};
    return kCodes[navigation][transponder];
}

bool DecodeEquipmentCode(const std::string& code, int& navigation, int& transponder)
{
    for (int row = 0; row < kNavigationChoices; ++row) {
        for (int column = 0; column < kTransponderChoices; ++column) {
            if (kCodes[row][column] && code == kCodes[row][column]) {
                navigation = row;
                transponder = column;
                return true;
            }
        }
    }
    return false;
}
