#pragma once
// The base of every satellite-weather product. The receiver program writes
// each product it receives as one file, and the whole file is one block: the
// product type in its first byte, then a fixed header whose layout depends on
// the type (its family), then the payload.
//
// Integers in block headers are little-endian and signed, times are seconds
// since 1970 UTC, positions millionths of a degree. Payloads are either
// PPM-compressed (compression byte 1) or a zlib stream (any other value).

#include "CoreObject.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// The header layouts. Every family begins with the type byte.
enum class EXMBlockFamily {
    kUnknown,
    kCompressed,          // 27, 28, 31, 35, 36, 37, 70, 71, 72, 74: payload from 14
    kCompressedTwoBytes,  // 9, 38, 39, 40: two single bytes at 14 and 15, payload from 16
    kCompressedPosition,  // 5, 42, 90, 91: latitude and longitude at 14 and 18, payload from 22
    kModelGrid,           // 12, 13, 15, 16, 18: grid description at 14 to 59, payload from 60
    kRaster,              // 1, 6, 7, 8, 51, 55: see CXMRaster
    kRasterLike,          // 50: the raster header, then fields of its own
    kEmpty,               // 34: nothing beyond the type byte
    kStormCells,          // 2: 16-bit lengths, time, position, records from 18
    kCoverage,            // 4, 56: time and a site bit mask from 7, not compressed
};

EXMBlockFamily GetXMBlockFamily(int type);

// The fixed header of a block of any family but the raster ones and the
// empty one. Fields the family lacks stay 0.
struct SXMBlockHeader {
    int type = 0;
    EXMBlockFamily family = EXMBlockFamily::kUnknown;
    int compression = 0;
    std::int32_t compressedLength = 0;
    std::int32_t uncompressedLength = 0;
    std::int32_t time = 0;
    int byte14 = 0;
    int byte15 = 0;
    double latitude = 0;
    double longitude = 0;
    std::size_t payloadOffset = 0;
};

// Reads the fixed header; false (nothing read) when the block is not longer
// than the part of the header that holds the time, or has no such header.
bool ReadXMBlockHeader(const std::uint8_t* block, std::size_t length, SXMBlockHeader& header);

// Payload limits of the types whose product classes share them.
constexpr std::int32_t kXMLimitLarge = 1000000;      // types 5, 90 and the model grids
constexpr std::int32_t kXMLimitStormCells = 100000;  // type 2
constexpr std::int32_t kXMLimitWinds = 10000;        // type 9

class CXMDataBlock : public CCoreObject {
public:
    using Clock = std::time_t (*)();

    ~CXMDataBlock() override = default;

    // Current: stamped later than ten minutes ago, compared in whole minutes.
    bool IsCurrent() const;

    // Decodes a PPM payload of exactly capacity bytes; false (out empty)
    // unless it decodes to that size using the whole source.
    static bool DecompressPpm(const std::uint8_t* source, std::size_t length, std::size_t capacity,
                              std::vector<std::uint8_t>& out);
    // Decodes one whole zlib stream of at most capacity bytes; false (out
    // empty) when the stream is damaged or would grow past capacity.
    static bool DecompressZlib(const std::uint8_t* source, std::size_t length, std::size_t capacity,
                               std::vector<std::uint8_t>& out);
    // Expands zero runs (control byte with the top bit: (c & 0x7F) + 2 zeros)
    // and literal runs (c + 1 bytes follow), up to capacity bytes; stops at
    // the first run that would pass the end of the source or the capacity.
    static std::vector<std::uint8_t> ExpandRuns(const std::uint8_t* source, std::size_t length,
                                                std::size_t capacity);

    // Names the file whose blocks this thread reads next in the log lines
    // about bad blocks; empty for none.
    static void SetLogSource(const std::string& fileName);

    // The present time for IsCurrent; null restores the system clock.
    static void SetClock(Clock clock);
    static std::time_t Now();

    std::int32_t m_time = 0;
    bool m_valid = false;
    std::int32_t m_compression = 0;
    // Set when the block's bytes break a rule of their layout (a length,
    // size or count that does not fit, a payload that does not decode). The
    // poll drops such a product and the one held stays: a half-written or
    // garbled file must not wipe out good weather. A block that is sound but
    // holds nothing is not damaged.
    bool m_damaged = false;

protected:
    CXMDataBlock() = default;

    // Reads the header of a compressed block (setting time and compression as
    // soon as they are there) and decodes its payload, which may grow to
    // limit bytes. False, with a log line, when the block breaks a rule.
    bool ReadCompressedPayload(const std::uint8_t* block, std::size_t length, std::int32_t limit,
                               SXMBlockHeader& header, std::vector<std::uint8_t>& payload);

    // One line in the program's log about a block that reads as missing.
    static void LogBadBlock(int type, const std::string& problem);
    // Sets m_damaged, with that line in the log: the block broke a rule of
    // its layout.
    void MarkDamaged(int type, const std::string& problem);
};
