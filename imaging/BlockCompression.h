#pragma once
// One-shot bzip2 (block size 9) and zlib compression of whole byte blocks.
// Decompression never grows past the capacity the caller states.

#include <cstddef>
#include <cstdint>
#include <vector>

enum class EDecompressResult {
    ok,         // the whole stream fitted
    bufferFull, // the stream holds more than the capacity
    bad         // not a stream of that kind, or a damaged or truncated one
};

// Empty when compression fails.
std::vector<std::uint8_t> BzipCompress(const std::uint8_t* data, std::size_t length);
std::vector<std::uint8_t> ZlibCompress(const std::uint8_t* data, std::size_t length);

// Decompresses into dest; written gets the decompressed length on success.
EDecompressResult BzipDecompress(const std::uint8_t* data, std::size_t length,
                                 std::uint8_t* dest, std::size_t capacity, std::size_t& written);
// Decompresses into out, which holds the decompressed bytes on success.
EDecompressResult BzipDecompress(const std::uint8_t* data, std::size_t length,
                                 std::size_t capacity, std::vector<std::uint8_t>& out);
EDecompressResult ZlibDecompress(const std::uint8_t* data, std::size_t length,
                                 std::size_t capacity, std::vector<std::uint8_t>& out);
