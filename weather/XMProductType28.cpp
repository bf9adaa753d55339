#include "XMProductType28.h"

#include "Sigmet.h"

namespace {
CXMAdvisory* MakeSigmet(const std::string& record)
{
    return new CSigmet(record);
}
} // namespace

CXMProductType28::CXMProductType28(const std::uint8_t* block, std::size_t length)
{
    ReadAdvisories(block, length, &MakeSigmet);
}

CSigmet* CXMProductType28::GetSigmet(int index) const
{
    return static_cast<CSigmet*>(GetAdvisoryAt(index));
}
