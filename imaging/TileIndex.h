#pragma once
// The index of a tile file held in memory: one int32 entry per cell, -1 for
// a cell without a tile. The grids of the finest zoom levels run to tens of
// millions of cells of which only a region holds tiles, so entries are kept
// in pages of consecutive cells and a page whose cells are all empty is not
// kept at all: a world grid with one country's tiles costs about what the
// country's cells do.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CFile;

class CTileIndex {
public:
    static constexpr std::int32_t kEmpty = -1;

    // Makes an index of cells empty cells.
    void Reset(std::int64_t cells);
    std::int64_t GetCellCount() const { return m_nCells; }
    // The entry of a cell; kEmpty for a cell outside the index.
    std::int32_t Get(std::int64_t cell) const;
    // Nothing for a cell outside the index.
    void Set(std::int64_t cell, std::int32_t value);

    // Reads the entries from the file's position, cell by cell. When the file
    // ends first, the cells it does not reach stay empty and the answer is
    // false. File errors are thrown.
    bool Read(CFile& file);
    // Writes every entry, empty cells as -1. File errors are thrown.
    void Write(CFile& file) const;

    // The bytes the entries take in memory.
    std::size_t GetHeldBytes() const;

private:
    static constexpr int kPageCells = 1024;
    using Page = std::array<std::int32_t, kPageCells>;

    std::int64_t m_nCells = 0;
    std::vector<std::unique_ptr<Page>> m_pages;
};
