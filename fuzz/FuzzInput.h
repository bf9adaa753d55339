#pragma once
// Helpers shared by the fuzz programs: the fuzzer's bytes as the text or the
// exact-size buffer a reader takes, so a read one byte past the end is caught.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline std::string FuzzText(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline std::vector<std::uint8_t> FuzzBytes(const std::uint8_t* data, std::size_t size)
{
    return std::vector<std::uint8_t>(data, data + size);
}
