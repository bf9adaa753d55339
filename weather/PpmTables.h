#pragma once
// Constant tables and record layouts of the PPM model that decodes compressed
// satellite-weather payloads.
//
// The model's memory is one block. Contexts, statistics and free-list nodes
// all live in 12-byte units inside it and refer to one another by 32-bit
// offsets from the block's start (0 meaning none). The same bytes are read
// through different records, so every record may alias any other.

#include <cstdint>

constexpr unsigned kPpmUnitSize = 12;
// Unit-size classes: 1, 2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, then every 4 up to 128.
constexpr unsigned kPpmUnitClasses = 38;
constexpr unsigned kPpmMaxOrder = 16;
constexpr unsigned kPpmMaxFreq = 124;
constexpr unsigned kPpmIntBits = 7;
constexpr unsigned kPpmPeriodBits = 7;
constexpr unsigned kPpmBinScale = 1u << (kPpmIntBits + kPpmPeriodBits);

// One symbol of a context: its frequency and the context that follows it
// (or, while that context does not exist yet, a position in the text area).
struct [[gnu::may_alias]] SPpmState {
    std::uint8_t symbol;
    std::uint8_t freq;
    std::uint16_t successorLow;
    std::uint16_t successorHigh;

    std::uint32_t Successor() const { return successorLow | (std::uint32_t(successorHigh) << 16); }
    void SetSuccessor(std::uint32_t ref)
    {
        successorLow = std::uint16_t(ref & 0xFFFF);
        successorHigh = std::uint16_t(ref >> 16);
    }
};

// A context. numStats is the number of its symbols less one; a context of one
// symbol keeps that symbol's state in place of summFreq and stats.
struct [[gnu::may_alias]] SPpmContext {
    std::uint8_t numStats;
    std::uint8_t flags;
    std::uint16_t summFreq;
    std::uint32_t stats;
    std::uint32_t suffix;

    SPpmState* OneState() { return reinterpret_cast<SPpmState*>(&summFreq); }
};

// A free block of units, kept in the free list of its size class.
struct [[gnu::may_alias]] SPpmNode {
    std::uint32_t stamp;
    std::uint32_t next;
    std::uint32_t nu;
};

static_assert(sizeof(SPpmState) == 6 && sizeof(SPpmContext) == kPpmUnitSize
              && sizeof(SPpmNode) == kPpmUnitSize);

// Secondary escape estimation: an adaptive escape frequency for contexts
// entered after an escape.
struct SPpmSee {
    std::uint16_t summ = 0;
    std::uint8_t shift = 0;
    std::uint8_t count = 0;

    // Takes the current estimate (never 0) out of the running sum.
    unsigned TakeMean();
    // After a symbol was found in the context: adapt more slowly over time.
    void Update();
};

struct SPpmTables {
    std::uint8_t indexToUnits[kPpmUnitClasses];
    std::uint8_t unitsToIndex[128];
    // Symbol count (or frequency) to the row of the binary and escape tables.
    std::uint8_t countToIndex[260];
    // Symbol count of a suffix to the column group of the binary table.
    std::uint8_t countToBinIndex[256];
    // The escape estimate used for the order -1 context: never adapts.
    SPpmSee dummySee;
};

// Builds the tables. Run once at start; later calls change nothing.
void PpmTablesInit();
const SPpmTables& PpmTables();
