/*
 * Turns the numeric codes of a fuel record into words for display. Each getter keeps its own
 * constant table, built on its first call and kept for the run, and hands it to one shared lookup.
 */
#include "ZuriraZaruvFuel.h"

#include <map>

namespace {

std::string NameOf(const std::map<int, const char*>& names, int code)
{
    // Uses find because a code from the data may have no entry, where at() would throw.
    const auto found = names.find(code);
    return found == names.end() ? std::string() : found->second;
}

} // namespace

std::string CZuriraZaruvFuel::GetBrandName() const
{
    // The tables cannot be merged, as a word's code depends on the field: "All" is 258 as a brand,
    // 265 as a service and 1 as a payment.
    static const std::map<int, const char*> names{
        {31, "Avfuel"}, {32, "Air BP"}, {33, "Chevron"},  {34, "Conoco"}, {35, "Exxon"},
        {36, "Independent"}, {37, "Mobil"}, {38, "Phillips"}, {39, "Shell"}, {40, "Texaco"},
        {258, "All"}, {260, "Amoco"}};
    return NameOf(names, m_record.brand);
}

std::string CZuriraZaruvFuel::GetFuelTypeName() const
{
    static const std::map<int, const char*> names{{42, "Not Applicable"}, {44, "Mogas"}, {45, "100"}, {46, "Jet"}};
    return NameOf(names, m_record.fuelType);
}

std::string CZuriraZaruvFuel::GetServiceName() const
{
    static const std::map<int, const char*> names{{253, "Self"}, {254, "Full"}, {265, "All"}};
    return NameOf(names, m_record.service);
}

std::string CZuriraZaruvFuel::GetPaymentName() const
{
    static const std::map<int, const char*> names{{1, "All"}, {2, "Credit"}, {3, "Cash"}};
    return NameOf(names, m_record.payment);
}
