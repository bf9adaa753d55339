/*
 * Holds what the area and route outlooks share: the time, the aircraft, three numeric settings and
 * the product choices. One table drives both the fields the constructor adds and the text
 * ProductsField builds from them, so a product is added in one place.
 */
#include "DOutlookBriefing.h"

namespace {

// Pairs the name of a product's field with the text sent for it; the two can differ, as with NoFDC
// and "NO/FDC ".
struct SProduct {
    const char* element;
    const char* text;
};

constexpr SProduct kProducts[] = {{"METAR", "METAR "}, {"FD", "FD "},   {"UA", "UA "},
                                  {"NoFDC", "NO/FDC "}, {"SD", "SD "}, {"ATC", "ATC "}};

} // namespace

CDOutlookBriefing::CDOutlookBriefing(const CDuatsPrefs& prefs, CRegistryProfile* profile)
    : CDuatsBriefing(prefs, profile, nullptr)
{
    m_fields.AddText("DepartTime");
    m_fields.AddText("AircraftID");
    // BriefingType gets 0 and the other two 1; the std::string makes the comparison one of
    // characters, not of pointers.
    for (const char* flag : {"BriefingType", "FDCNotams", "TropicalDepressions"})
        AddProfileNumber(flag, flag == std::string("BriefingType") ? 0 : 1);
    for (const SProduct& product : kProducts)
        AddProfileNumber(product.element, 1);
}

// Follows the table's order: with only METAR and UA non-zero the result is "METAR UA ", and with
// every product at 0 it is empty.
std::string CDOutlookBriefing::ProductsField() const
{
    std::string products;
    for (const SProduct& product : kProducts) {
        if (m_fields.Number(product.element) != 0)
            products += product.text;
    }
    return products;
}
