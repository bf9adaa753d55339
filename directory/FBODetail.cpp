/*
 * Gives each service detail its place in the line and, for some key words, a fixed text instead of
 * the value from the data. The constructor looks the key word up once in a shared table and keeps
 * the result. CFBODetailList then sorts by that place and joins the values.
 */
#include "FBODetail.h"

#include <map>
#include <optional>

namespace {

// Without a shownValue the detail keeps its own value.
struct SDetailKind {
    int order;
    std::optional<std::string> shownValue;
};

const std::map<std::string, SDetailKind>& DetailKinds()
{
    // Built once, at the first call. Kinds may share a place, as rental and sales do at 13. The 16
    // of fuel_brand must equal kFuelBrandOrder, by which the list recognises a fuel brand.
    static const std::map<std::string, SDetailKind> kinds{
        {"mileage_from_airport", {1, {}}}, {"allhrs", {2, "(24 hrs)"}},   {"hours", {2, {}}},
        {"other_note", {3, {}}},           {"phone", {3, {}}},            {"days", {4, {}}},
        {"open_hours", {4, {}}},           {"cuisine", {5, {}}},          {"pickup", {6, {}}},
        {"pickup_note", {7, {}}},          {"discount", {8, {}}},         {"ramp_fee", {9, "(ramp fee)"}},
        {"unicom", {10, {}}},              {"flightschool", {12, {}}},    {"rental", {13, "(Arcft rent)"}},
        {"sales", {13, {}}},               {"park", {14, "Park"}},        {"parking_fee", {15, {}}},
        {"fuel_brand", {16, {}}},          {"fuelInfo", {17, {}}},        {"fuel_note", {21, {}}},
        {"maintenance", {22, {}}},         {"maintenance_note", {23, {}}}, {"maint_on_req", {24, {}}},
        {"maint_emgy_only", {25, {}}},     {"oxygen", {26, {}}},          {"avionics", {27, {}}},
        {"courtesy_car", {28, {}}},        {"crtsyCarNote", {29, {}}},    {"courtesy_van", {30, {}}},
        {"crew_car", {32, {}}},            {"crew_car_notes", {33, {}}},  {"car_rental", {34, {}}},
        {"shuttle", {35, {}}},             {"limo", {36, {}}},            {"lounge", {37, "Lounge"}},
        {"supplies", {38, "Supplies"}},    {"snackbar", {40, {}}},        {"misc_services", {41, {}}},
        {"description", {42, {}}},         {"activities", {43, {}}},      {"enertainment", {43, ""}},
        {"notes", {43, {}}},               {"weather", {44, {}}}};
    return kinds;
}

} // namespace

// A key word the table lacks stays at 44, level with weather at the end.
CFBODetail::CFBODetail(std::string keyWord, std::string value)
    : m_strKeyWord(std::move(keyWord)), m_strValue(std::move(value)), m_nOrder(44)
{
    // The parameter has been moved from by now, so the look-up uses the member.
    const auto found = DetailKinds().find(m_strKeyWord);
    if (found == DetailKinds().end())
        return;
    m_nOrder = found->second.order;
    if (found->second.shownValue)
        m_strValue = *found->second.shownValue;
}
