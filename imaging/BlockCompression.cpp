#include "BlockCompression.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

// bzip2 refuses a null source even at length 0.
char* Source(const std::uint8_t* data)
{
    static char empty = 0;
    return data ? reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)) : &empty;
}

enum class EStep { goesOn, ended, failed };

struct SStep {
    std::size_t made; // bytes written by the step
    EStep state;
};

// Runs a decompressor's steps into out, which grows as the stream fills it
// (from a few times the packed size up to the capacity) rather than being
// made capacity-sized and zeroed for every small block. At the capacity one
// spare byte tells a stream that ends there from one that holds more.
template <typename Step>
EDecompressResult DecompressGrowing(std::vector<std::uint8_t>& out, std::size_t length, std::size_t capacity,
                                    const Step& step)
{
    constexpr std::size_t kFirstSize = 16 * 1024;
    std::size_t written = 0;
    for (;;) {
        if (written == out.size() && written < capacity)
            out.resize(std::min(capacity, std::max({kFirstSize, 4 * length, 2 * written})));
        std::uint8_t spare = 0;
        const bool full = written == out.size();
        const SStep result = full ? step(&spare, 1) : step(out.data() + written, out.size() - written);
        if (full && result.made > 0) {
            out.clear();
            return EDecompressResult::bufferFull;
        }
        written += result.made;
        if (result.state == EStep::ended) {
            out.resize(written);
            return EDecompressResult::ok;
        }
        if (result.state == EStep::failed) {
            out.clear();
            return EDecompressResult::bad;
        }
    }
}

} // namespace

std::vector<std::uint8_t> BzipCompress(const std::uint8_t* data, std::size_t length)
{
    if (length > UINT_MAX / 2)
        return {};
    // bzip2's own worst case: the input, 1 % more and 600 bytes.
    unsigned outLength = static_cast<unsigned>(length + length / 100 + 600);
    std::vector<std::uint8_t> out(outLength);
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(out.data()), &outLength, Source(data),
                                      static_cast<unsigned>(length), 9, 0, 0);
    if (rc != BZ_OK)
        return {};
    out.resize(outLength);
    return out;
}

std::vector<std::uint8_t> ZlibCompress(const std::uint8_t* data, std::size_t length)
{
    if (length > UINT_MAX / 2)
        return {};
    uLongf outLength = compressBound(static_cast<uLong>(length));
    std::vector<std::uint8_t> out(outLength);
    static const Bytef empty = 0;
    if (compress(out.data(), &outLength, data ? data : &empty, static_cast<uLong>(length)) != Z_OK)
        return {};
    out.resize(outLength);
    return out;
}

EDecompressResult BzipDecompress(const std::uint8_t* data, std::size_t length,
                                 std::uint8_t* dest, std::size_t capacity, std::size_t& written)
{
    if (length > UINT_MAX || capacity > UINT_MAX)
        return EDecompressResult::bad;
    static char spare = 0;
    unsigned outLength = static_cast<unsigned>(capacity);
    int rc = BZ2_bzBuffToBuffDecompress(dest ? reinterpret_cast<char*>(dest) : &spare, &outLength,
                                        Source(data), static_cast<unsigned>(length), 0, 0);
    if (rc == BZ_OUTBUFF_FULL)
        return EDecompressResult::bufferFull;
    if (rc != BZ_OK)
        return EDecompressResult::bad;
    written = outLength;
    return EDecompressResult::ok;
}

EDecompressResult BzipDecompress(const std::uint8_t* data, std::size_t length,
                                 std::size_t capacity, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (length > UINT_MAX || capacity > UINT_MAX)
        return EDecompressResult::bad;
    bz_stream stream{};
    if (BZ2_bzDecompressInit(&stream, 0, 0) != BZ_OK)
        return EDecompressResult::bad;
    stream.next_in = Source(data);
    stream.avail_in = static_cast<unsigned>(length);
    const EDecompressResult result = DecompressGrowing(out, length, capacity, [&](std::uint8_t* next, std::size_t room) {
        stream.next_out = reinterpret_cast<char*>(next);
        stream.avail_out = static_cast<unsigned>(room);
        const int rc = BZ2_bzDecompress(&stream);
        const std::size_t made = room - stream.avail_out;
        if (rc == BZ_STREAM_END)
            return SStep{made, EStep::ended};
        // No more input and no more output: the stream is cut short.
        if (rc != BZ_OK || (stream.avail_in == 0 && stream.avail_out != 0))
            return SStep{made, EStep::failed};
        return SStep{made, EStep::goesOn};
    });
    BZ2_bzDecompressEnd(&stream);
    return result;
}

EDecompressResult ZlibDecompress(const std::uint8_t* data, std::size_t length,
                                 std::size_t capacity, std::vector<std::uint8_t>& out)
{
    out.clear();
    if (length > UINT_MAX || capacity > UINT_MAX || !data)
        return EDecompressResult::bad;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return EDecompressResult::bad;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(length);
    const EDecompressResult result = DecompressGrowing(out, length, capacity, [&](std::uint8_t* next, std::size_t room) {
        stream.next_out = next;
        stream.avail_out = static_cast<uInt>(room);
        const int rc = inflate(&stream, Z_NO_FLUSH);
        const std::size_t made = room - stream.avail_out;
        if (rc == Z_STREAM_END)
            return SStep{made, EStep::ended};
        return SStep{made, rc == Z_OK ? EStep::goesOn : EStep::failed};
    });
    inflateEnd(&stream);
    return result;
}
