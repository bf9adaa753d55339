#include "XMDataBlock.h"

#include "Exception.h"
#include "PpmDecoder.h"
#include "Token.h"
#include "XMBytes.h"

#include <atomic>
#include <new>
#include <zlib.h>

namespace {

std::atomic<CXMDataBlock::Clock> xmClock{nullptr};
thread_local std::string xmLogSource;

// A product stamped in the same minute as ten minutes ago, or earlier, is old.
constexpr std::int64_t kCurrentSeconds = 600;
// Receivers and computers disagree on the clock by minutes, not by a day: a
// stamp further ahead is damaged.
constexpr std::int64_t kAheadSeconds = 24 * 3600;

std::int64_t WholeMinutes(std::int64_t seconds)
{
    return seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
}

struct SFamilyLayout {
    std::size_t timeHeaderBytes;  // the block must be longer than this to be read at all
    std::size_t payloadOffset;
};

bool CompressedLayout(EXMBlockFamily family, SFamilyLayout& layout)
{
    switch (family) {
    case EXMBlockFamily::kCompressed:
        layout = {14, 14};
        return true;
    case EXMBlockFamily::kCompressedTwoBytes:
        layout = {16, 16};
        return true;
    case EXMBlockFamily::kCompressedPosition:
        layout = {22, 22};
        return true;
    case EXMBlockFamily::kModelGrid:
        // The time lies in the first 14 bytes; the grid description runs to
        // byte 59 and is checked with the payload.
        layout = {28, 60};
        return true;
    case EXMBlockFamily::kStormCells:
        layout = {18, 18};
        return true;
    default:
        return false;
    }
}

// Sizes out to capacity bytes for a decoder to fill; false (out empty) for
// no room or no memory.
bool MakeRoom(std::size_t capacity, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (capacity == 0)
        return false;
    try {
        out.resize(capacity);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

} // namespace

EXMBlockFamily GetXMBlockFamily(int type)
{
    switch (type) {
    case 27: case 28: case 31: case 35: case 36: case 37: case 70: case 71: case 72: case 74:
        return EXMBlockFamily::kCompressed;
    case 9: case 38: case 39: case 40:
        return EXMBlockFamily::kCompressedTwoBytes;
    case 5: case 42: case 90: case 91:
        return EXMBlockFamily::kCompressedPosition;
    case 12: case 13: case 15: case 16: case 18:
        return EXMBlockFamily::kModelGrid;
    case 1: case 6: case 7: case 8: case 51: case 55:
        return EXMBlockFamily::kRaster;
    case 50:
        return EXMBlockFamily::kRasterLike;
    case 34:
        return EXMBlockFamily::kEmpty;
    case 2:
        return EXMBlockFamily::kStormCells;
    case 4: case 56:
        return EXMBlockFamily::kCoverage;
    default:
        return EXMBlockFamily::kUnknown;
    }
}

bool ReadXMBlockHeader(const std::uint8_t* block, std::size_t length, SXMBlockHeader& header)
{
    header = SXMBlockHeader{};
    if (!block || length == 0)
        return false;
    header.type = std::int8_t(block[0]);
    header.family = GetXMBlockFamily(header.type);

    if (header.family == EXMBlockFamily::kCoverage) {
        if (length < 7)
            return false;
        header.compression = std::int8_t(block[1]);
        header.time = GetInt32(block + 2);
        header.payloadOffset = 7;
        return true;
    }

    SFamilyLayout layout{};
    if (!CompressedLayout(header.family, layout) || length <= layout.timeHeaderBytes)
        return false;
    header.compression = std::int8_t(block[1]);
    header.payloadOffset = layout.payloadOffset;
    if (header.family == EXMBlockFamily::kStormCells) {
        header.compressedLength = GetInt16(block + 2);
        header.uncompressedLength = GetInt16(block + 4);
        header.time = GetInt32(block + 6);
        header.latitude = XMDegrees(block + 10);
        header.longitude = XMDegrees(block + 14);
        return true;
    }
    header.compressedLength = GetInt32(block + 2);
    header.uncompressedLength = GetInt32(block + 6);
    header.time = GetInt32(block + 10);
    if (header.family == EXMBlockFamily::kCompressedTwoBytes) {
        header.byte14 = block[14];
        header.byte15 = block[15];
    } else if (header.family == EXMBlockFamily::kCompressedPosition) {
        header.latitude = XMDegrees(block + 14);
        header.longitude = XMDegrees(block + 18);
    }
    return true;
}

void CXMDataBlock::SetLogSource(const std::string& fileName)
{
    xmLogSource = fileName;
}

void CXMDataBlock::SetClock(Clock clock)
{
    xmClock = clock;
}

std::time_t CXMDataBlock::Now()
{
    const Clock clock = xmClock;
    return clock ? clock() : std::time(nullptr);
}

bool CXMDataBlock::IsCurrent() const
{
    const std::int64_t now = std::int64_t(Now());
    return WholeMinutes(m_time) > WholeMinutes(now - kCurrentSeconds)
           && WholeMinutes(m_time) <= WholeMinutes(now + kAheadSeconds);
}

bool CXMDataBlock::DecompressPpm(const std::uint8_t* source, std::size_t length, std::size_t capacity,
                                 std::vector<std::uint8_t>& out)
{
    if (!MakeRoom(capacity, out))
        return false;
    std::size_t size = capacity;
    if (PpmDecode(out.data(), size, source, length) != kPpmOk) {
        std::vector<std::uint8_t>().swap(out);
        return false;
    }
    return true;
}

bool CXMDataBlock::DecompressZlib(const std::uint8_t* source, std::size_t length, std::size_t capacity,
                                  std::vector<std::uint8_t>& out)
{
    if (!MakeRoom(capacity, out))
        return false;
    uLongf size = capacity;
    if (uncompress(out.data(), &size, source, uLong(length)) != Z_OK) {
        std::vector<std::uint8_t>().swap(out);
        return false;
    }
    out.resize(size);
    return true;
}

std::vector<std::uint8_t> CXMDataBlock::ExpandRuns(const std::uint8_t* source, std::size_t length,
                                                   std::size_t capacity)
{
    std::vector<std::uint8_t> out;
    std::size_t i = 0;
    while (i < length) {
        const std::uint8_t control = source[i++];
        if (control & 0x80) {
            const std::size_t zeros = (control & 0x7F) + 2u;
            if (zeros > capacity - out.size())
                break;
            out.insert(out.end(), zeros, 0);
        } else {
            const std::size_t literals = control + 1u;
            if (literals > length - i || literals > capacity - out.size())
                break;
            out.insert(out.end(), source + i, source + i + literals);
            i += literals;
        }
    }
    return out;
}

bool CXMDataBlock::ReadCompressedPayload(const std::uint8_t* block, std::size_t length, std::int32_t limit,
                                         SXMBlockHeader& header, std::vector<std::uint8_t>& payload)
{
    payload.clear();
    SFamilyLayout layout{};
    if (!ReadXMBlockHeader(block, length, header) || !CompressedLayout(header.family, layout)) {
        MarkDamaged(length ? std::int8_t(block[0]) : 0,
                    "block of " + std::to_string(length) + " bytes has no compressed-block header");
        return false;
    }
    m_time = header.time;
    m_compression = header.compression;

    if (header.uncompressedLength < header.compressedLength || header.uncompressedLength > limit) {
        MarkDamaged(header.type, "uncompressed length " + std::to_string(header.uncompressedLength)
                                     + " is below the compressed length "
                                     + std::to_string(header.compressedLength) + " or above "
                                     + std::to_string(limit));
        return false;
    }
    if (header.compressedLength <= 0 || header.payloadOffset >= length
        || std::size_t(header.compressedLength) > length - header.payloadOffset) {
        MarkDamaged(header.type, "compressed length " + std::to_string(header.compressedLength)
                                     + " does not fit the block of " + std::to_string(length) + " bytes");
        return false;
    }
    const std::uint8_t* data = block + header.payloadOffset;
    const std::size_t capacity = std::size_t(header.uncompressedLength);
    const bool ppm = header.compression == 1;
    const bool decoded = ppm ? DecompressPpm(data, std::size_t(header.compressedLength), capacity, payload)
                             : DecompressZlib(data, std::size_t(header.compressedLength), capacity, payload);
    if (!decoded) {
        MarkDamaged(header.type, std::string(ppm ? "PPM" : "zlib") + " payload does not decode to "
                                     + std::to_string(capacity) + " bytes");
        return false;
    }
    return true;
}

void CXMDataBlock::LogBadBlock(int type, const std::string& problem)
{
    try {
        const std::string source = xmLogSource.empty() ? "" : " (" + xmLogSource + ")";
        WriteDebugLog("XM product type " + std::to_string(type) + source + ": " + problem);
    } catch (const std::exception&) {
        // No log file to write to: the product still reads as missing.
    }
}

void CXMDataBlock::MarkDamaged(int type, const std::string& problem)
{
    m_damaged = true;
    LogBadBlock(type, problem);
}
