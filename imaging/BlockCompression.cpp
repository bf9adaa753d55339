#include "BlockCompression.h"

#include <bzlib.h>
#include <zlib.h>

#include <climits>

namespace {

// bzip2 refuses a null source even at length 0.
char* Source(const std::uint8_t* data)
{
    static char empty = 0;
    return data ? reinterpret_cast<char*>(const_cast<std::uint8_t*>(data)) : &empty;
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
    out.assign(capacity, 0);
    std::size_t written = 0;
    EDecompressResult result = BzipDecompress(data, length, out.data(), capacity, written);
    out.resize(result == EDecompressResult::ok ? written : 0);
    return result;
}

EDecompressResult ZlibDecompress(const std::uint8_t* data, std::size_t length,
                                 std::size_t capacity, std::vector<std::uint8_t>& out)
{
    if (length > UINT_MAX || capacity > UINT_MAX || !data) {
        out.clear();
        return EDecompressResult::bad;
    }
    out.assign(capacity, 0);
    static Bytef spare = 0;
    uLongf outLength = static_cast<uLongf>(capacity);
    int rc = uncompress(capacity ? out.data() : &spare, &outLength, data, static_cast<uLong>(length));
    if (rc != Z_OK) {
        out.clear();
        // zlib also answers Z_BUF_ERROR for a truncated stream; only a full
        // buffer means the data did not fit.
        return rc == Z_BUF_ERROR && outLength == capacity ? EDecompressResult::bufferFull
                                                          : EDecompressResult::bad;
    }
    out.resize(outLength);
    return EDecompressResult::ok;
}
