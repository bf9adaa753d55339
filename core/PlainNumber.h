#pragma once
// Reads a text that is one plain decimal number throughout, the usual case for
// the numbers of files and devices, without the C library's locale-aware scan.
// Any other text is left to the caller, which reads it the way it always has.

#include <charconv>
#include <string_view>
#include <system_error>

// True, with the number, when from_chars takes the whole text.
template <typename Number>
bool ReadPlainNumber(std::string_view text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}
