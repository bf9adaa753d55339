#include "XMProductType27.h"

#include "Airmet.h"

namespace {
CXMAdvisory* MakeAirmet(const std::string& record)
{
    return new CAirmet(record);
}
} // namespace

CXMProductType27::CXMProductType27(const std::uint8_t* block, std::size_t length)
{
    ReadAdvisories(block, length, &MakeAirmet);
}

CAirmet* CXMProductType27::GetAirmet(int index) const
{
    return static_cast<CAirmet*>(GetAdvisoryAt(index));
}
