#include "XMRaster.h"

#include "XMBytes.h"

#include <cmath>
#include <numbers>
#include <new>
#include <string>

namespace {

constexpr std::size_t kRasterHeaderBytes = 33;
constexpr std::size_t kPpmPayloadOffset = 29;
constexpr std::size_t kZlibPayloadOffset = 37;
constexpr std::int32_t kMaxSidePixels = 3000;
constexpr double kMetresPerDegreeLatitude = 111320.64;

// The coded data need at most 10 bits a pixel (an absolute value), and the
// run coding adds a byte in 128; a declared size beyond this bound is bad.
std::size_t CodedSizeBound(std::size_t pixelCount)
{
    return 2 * pixelCount + 65536;
}

} // namespace

CXMRaster::CXMRaster(const std::uint8_t* block, std::size_t length)
{
    if (!block || length <= kRasterHeaderBytes) {
        if (block && length)
            LogBadBlock(std::int8_t(block[0]), "raster block of " + std::to_string(length) + " bytes is too short");
        return;
    }
    m_compression = std::int8_t(block[1]);
    const std::int32_t compressedLength = GetInt32(block + 2);
    m_centerLatitude = XMDegrees(block + 7);
    m_centerLongitude = XMDegrees(block + 11);
    m_time = GetInt32(block + 15);
    // Old products are dropped unread: their pixels are not even decompressed.
    if (!IsCurrent())
        return;

    m_scaleLatitude = XMDegrees(block + 19);
    m_width = GetInt16(block + 23);
    m_height = GetInt16(block + 25);
    m_pixelSizeM = GetInt16(block + 27);
    if (m_width < 0 || m_width > kMaxSidePixels || m_height < 0 || m_height > kMaxSidePixels) {
        MarkDamaged(std::int8_t(block[0]), "raster of " + std::to_string(m_width) + " x "
                                               + std::to_string(m_height) + " pixels is out of range");
        return;
    }
    try {
        DecodePixels(block, length, compressedLength);
    } catch (const std::bad_alloc&) {
        m_pixels.clear();
        LogBadBlock(std::int8_t(block[0]), "no memory for the raster");
    }
    m_valid = !m_pixels.empty();
    m_damaged = !m_valid;
}

void CXMRaster::DecodePixels(const std::uint8_t* block, std::size_t length, std::int32_t compressedLength)
{
    const int type = std::int8_t(block[0]);
    const std::size_t pixelCount = std::size_t(m_width) * std::size_t(m_height);
    if (pixelCount == 0) {
        LogBadBlock(type, "raster has no pixels");
        return;
    }

    if (m_compression == 1) {
        if (compressedLength <= 0 || std::size_t(compressedLength) > length - kPpmPayloadOffset) {
            LogBadBlock(type, "compressed length " + std::to_string(compressedLength)
                                  + " does not fit the raster block of " + std::to_string(length) + " bytes");
            return;
        }
        if (!DecompressPpm(block + kPpmPayloadOffset, std::size_t(compressedLength), pixelCount, m_pixels))
            LogBadBlock(type, "PPM pixels do not decode to " + std::to_string(pixelCount) + " bytes");
        return;
    }

    if (length < kZlibPayloadOffset) {
        LogBadBlock(type, "raster block of " + std::to_string(length) + " bytes has no zlib header");
        return;
    }
    m_zlibSize = GetInt32(block + 29);
    m_expandedSize = GetInt32(block + 33);
    const std::size_t bound = CodedSizeBound(pixelCount);
    if (m_zlibSize <= 0 || std::size_t(m_zlibSize) > bound || m_expandedSize <= 0
        || std::size_t(m_expandedSize) > bound) {
        LogBadBlock(type, "coded sizes " + std::to_string(m_zlibSize) + " and " + std::to_string(m_expandedSize)
                              + " do not suit " + std::to_string(pixelCount) + " pixels");
        return;
    }
    std::vector<std::uint8_t> runs;
    if (!DecompressZlib(block + kZlibPayloadOffset, length - kZlibPayloadOffset, std::size_t(m_zlibSize), runs)) {
        LogBadBlock(type, "zlib pixels do not decode within " + std::to_string(m_zlibSize) + " bytes");
        return;
    }
    const std::vector<std::uint8_t> deltas = ExpandRuns(runs.data(), runs.size(), std::size_t(m_expandedSize));
    std::vector<std::uint8_t> pixels(pixelCount, 0);
    DecodeDeltas(pixels.data(), pixelCount, deltas.data(), deltas.size());
    m_pixels = std::move(pixels);
}

int CXMRaster::DecodeDeltas(std::uint8_t* pixels, std::size_t count, const std::uint8_t* source,
                            std::size_t length)
{
    std::size_t byteIndex = 0;
    int shift = 6;
    auto nextCode = [&](unsigned& code) {
        if (byteIndex >= length)
            return false;
        code = (source[byteIndex] >> shift) & 3;
        if (shift == 0) {
            shift = 6;
            ++byteIndex;
        } else {
            shift -= 2;
        }
        return true;
    };

    int value = 0;
    int step = 1;
    std::size_t written = 0;
    while (written < count) {
        unsigned code = 0;
        if (!nextCode(code))
            return kDeltasShort;
        if (code == 3) {
            if (++step < 4)
                continue;
            unsigned low = 0;
            unsigned high = 0;
            if (!nextCode(low) || !nextCode(high))
                return kDeltasShort;
            value = int(low + 4 * high);
        } else if (code == 1) {
            value += step;
        } else if (code == 2) {
            value -= step;
        }
        pixels[written++] = std::uint8_t(value);
        step = 1;
    }
    // A last byte only partly used, or one spare byte, counts as used up.
    const std::size_t used = byteIndex + (shift != 6);
    return length - used > 1 ? kDeltasLeftOver : kDeltasExact;
}

void CXMRaster::GetFrame(double& west, double& east, double& north, double& south) const
{
    const double latitudePerPixel = m_pixelSizeM / kMetresPerDegreeLatitude;
    const double longitudePerPixel = latitudePerPixel / std::cos(m_scaleLatitude * std::numbers::pi / 180.0);
    west = m_centerLongitude - m_width * longitudePerPixel / 2;
    east = m_centerLongitude + m_width * longitudePerPixel / 2;
    north = m_centerLatitude + m_height * latitudePerPixel / 2;
    south = m_centerLatitude - m_height * latitudePerPixel / 2;
}

bool CXMRaster::GetUsableFrame(double& west, double& east, double& north, double& south) const
{
    GetFrame(west, east, north, south);
    return std::isfinite(west) && std::isfinite(east) && std::isfinite(north) && std::isfinite(south)
           && west < east && south < north;
}
