#pragma once
// What the two radar-coverage products share: a site bit mask after a short
// header, turned into the positions of the sites whose bit is set.
//
// Block: 0 type, 1 a byte kept as the compression, 2-5 time, 6 a byte,
// the mask from 7. Bit i (0x80 >> (i % 8) of mask byte i / 8) stands for
// row i of the product's site table.

#include "CoreList.h"
#include "XMDataBlock.h"
#include "XMRadarSites.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class CXMRadarCoverage : public CXMDataBlock {
public:
    ~CXMRadarCoverage() override;

    // CChartPoint items, one per covered site, in table order.
    const CCoreList& GetSites() const { return m_sites; }

    std::int32_t m_headerByte = 0;
    std::vector<std::uint8_t> m_mask;

protected:
    // Valid when at least one site is covered.
    CXMRadarCoverage(const std::uint8_t* block, std::size_t length, int type, std::size_t maskBytes,
                     std::span<const SXMRadarSite> sites);

private:
    CCoreList m_sites;
};
