#include "XMRadarCoverage.h"

#include "ChartPoint.h"
#include "XMBytes.h"

#include <string>

namespace {
constexpr std::size_t kMaskOffset = 7;
}

CXMRadarCoverage::CXMRadarCoverage(const std::uint8_t* block, std::size_t length, int type, std::size_t maskBytes,
                                   std::span<const SXMRadarSite> sites)
{
    if (!block || length < kMaskOffset + maskBytes) {
        LogBadBlock(type, "coverage block of " + std::to_string(length) + " bytes is too short");
        return;
    }
    m_compression = std::int8_t(block[1]);
    m_time = GetInt32(block + 2);
    m_headerByte = block[6];
    m_mask.assign(block + kMaskOffset, block + kMaskOffset + maskBytes);

    for (std::size_t i = 0; i < sites.size() && i / 8 < maskBytes; ++i) {
        if (m_mask[i / 8] & (0x80 >> (i % 8)))
            m_sites.Add(new CChartPoint(sites[i].latitude, sites[i].longitude));
    }
    m_valid = m_sites.GetSize() > 0;
}

CXMRadarCoverage::~CXMRadarCoverage()
{
    m_sites.DeleteAll();
}
