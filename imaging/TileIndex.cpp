#include "TileIndex.h"

#include "File.h"

#include <algorithm>

namespace {

std::int32_t GetInt32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
                                     | std::uint32_t(p[3]) << 24);
}

void PutInt32(std::uint8_t* p, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

// Pages go to and from the file this many at a time.
constexpr int kPagesPerTransfer = 16;

} // namespace

void CTileIndex::Reset(std::int64_t cells)
{
    m_nCells = std::max<std::int64_t>(cells, 0);
    m_pages.clear();
    m_pages.resize(static_cast<std::size_t>((m_nCells + kPageCells - 1) / kPageCells));
}

std::int32_t CTileIndex::Get(std::int64_t cell) const
{
    if (cell < 0 || cell >= m_nCells)
        return kEmpty;
    const Page* page = m_pages[static_cast<std::size_t>(cell / kPageCells)].get();
    return page ? (*page)[cell % kPageCells] : kEmpty;
}

void CTileIndex::Set(std::int64_t cell, std::int32_t value)
{
    if (cell < 0 || cell >= m_nCells)
        return;
    std::unique_ptr<Page>& page = m_pages[static_cast<std::size_t>(cell / kPageCells)];
    if (!page) {
        if (value == kEmpty)
            return;
        page = std::make_unique<Page>();
        page->fill(kEmpty);
    }
    (*page)[cell % kPageCells] = value;
}

bool CTileIndex::Read(CFile& file)
{
    std::vector<std::uint8_t> buffer(std::size_t(kPagesPerTransfer) * kPageCells * 4);
    for (std::int64_t first = 0; first < m_nCells; first += std::int64_t(kPagesPerTransfer) * kPageCells) {
        const std::int64_t cells = std::min<std::int64_t>(m_nCells - first, std::int64_t(kPagesPerTransfer) * kPageCells);
        const unsigned got = file.Read(buffer.data(), static_cast<unsigned>(cells * 4));
        const std::int64_t whole = got / 4;
        for (std::int64_t i = 0; i < whole; ++i) {
            const std::int32_t value = GetInt32(&buffer[std::size_t(i) * 4]);
            if (value != kEmpty)
                Set(first + i, value);
        }
        if (whole < cells)
            return false;
    }
    return true;
}

void CTileIndex::Write(CFile& file) const
{
    std::vector<std::uint8_t> buffer(std::size_t(kPagesPerTransfer) * kPageCells * 4);
    for (std::int64_t first = 0; first < m_nCells; first += std::int64_t(kPagesPerTransfer) * kPageCells) {
        const std::int64_t cells = std::min<std::int64_t>(m_nCells - first, std::int64_t(kPagesPerTransfer) * kPageCells);
        for (std::int64_t i = 0; i < cells; ++i)
            PutInt32(&buffer[std::size_t(i) * 4], Get(first + i));
        file.Write(buffer.data(), static_cast<unsigned>(cells * 4));
    }
}

std::size_t CTileIndex::GetHeldBytes() const
{
    std::size_t bytes = m_pages.size() * sizeof(m_pages[0]);
    for (const auto& page : m_pages)
        if (page)
            bytes += sizeof(Page);
    return bytes;
}
