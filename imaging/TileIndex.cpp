#include "TileIndex.h"

#include "ByteOrder.h"
#include "File.h"

#include <algorithm>

namespace {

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
            PutInt32(Get(first + i), &buffer[std::size_t(i) * 4]);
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
