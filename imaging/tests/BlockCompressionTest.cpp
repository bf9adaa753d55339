// Decompression into a growing buffer: a stream that fits (to the last byte
// of the capacity) comes back whole, one byte more is reported as not
// fitting, and a damaged or cut stream as bad, for both packers.

#include "BlockCompression.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SPacker {
    const char* name;
    std::function<Bytes(const Bytes&)> pack;
    std::function<EDecompressResult(const Bytes&, std::size_t, Bytes&)> unpack;
};

const SPacker kPackers[] = {
    {"zlib", [](const Bytes& b) { return ZlibCompress(b.data(), b.size()); },
     [](const Bytes& b, std::size_t capacity, Bytes& out) { return ZlibDecompress(b.data(), b.size(), capacity, out); }},
    {"bzip2", [](const Bytes& b) { return BzipCompress(b.data(), b.size()); },
     [](const Bytes& b, std::size_t capacity, Bytes& out) { return BzipDecompress(b.data(), b.size(), capacity, out); }},
};

// Well past the first buffer, so the output grows several times; bytes that
// repeat slowly pack well and any misplaced byte shows.
Bytes Plain()
{
    Bytes bytes(100000);
    std::iota(bytes.begin(), bytes.end(), 0);
    for (std::size_t i = 0; i < bytes.size(); i += 7)
        bytes[i] = static_cast<std::uint8_t>(i / 251);
    return bytes;
}

TEST(BlockCompression, DecompressesWholeStreamsWithinTheCapacityOnly)
{
    const Bytes plain = Plain();
    for (const SPacker& packer : kPackers) {
        SCOPED_TRACE(packer.name);
        const Bytes packed = packer.pack(plain);
        ASSERT_FALSE(packed.empty());
        Bytes out{1, 2, 3};
        EXPECT_EQ(packer.unpack(packed, 1000000, out), EDecompressResult::ok);
        EXPECT_EQ(out, plain);
        EXPECT_EQ(packer.unpack(packed, plain.size(), out), EDecompressResult::ok);
        EXPECT_EQ(out, plain);
        EXPECT_EQ(packer.unpack(packed, plain.size() - 1, out), EDecompressResult::bufferFull);
        EXPECT_TRUE(out.empty());

        const Bytes cut(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
        EXPECT_EQ(packer.unpack(cut, 1000000, out), EDecompressResult::bad);
        EXPECT_TRUE(out.empty());
        Bytes damaged = packed;
        damaged[damaged.size() / 2] ^= 0x5A;
        damaged[damaged.size() / 2 + 1] ^= 0xA5;
        EXPECT_EQ(packer.unpack(damaged, 1000000, out), EDecompressResult::bad);
        EXPECT_EQ(packer.unpack(Bytes{'n', 'o', 't'}, 1000000, out), EDecompressResult::bad);

        const Bytes empty = packer.pack({});
        EXPECT_EQ(packer.unpack(empty, 0, out), EDecompressResult::ok);
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
