#pragma once
// Small text helpers of the weather-report decoders. Reports come from
// outside (briefing captures, satellite products), so every read is bounded
// by the text that is really there.

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace ReportText {

inline bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

inline bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

inline bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The characters from start, at most count of them; empty past the end.
inline std::string_view Cut(std::string_view text, std::size_t start, std::size_t count = std::string_view::npos)
{
    return start >= text.size() ? std::string_view() : text.substr(start, count);
}

inline std::string TrimRight(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return std::string(text.substr(0, end));
}

inline std::string TrimLeft(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return std::string(text.substr(start));
}

// The number at the start of the text as atoi reads it (leading blanks, an
// optional sign, digits); false when no digit is there. Values are capped so
// that a long run of digits cannot overflow.
inline bool ReadLeadingInt(std::string_view text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || !IsDigit(text[i]))
        return false;
    long long number = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (number < 100000000)
            number = number * 10 + (text[i] - '0');
    }
    value = static_cast<int>(negative ? -number : number);
    return true;
}

// The lines of a text split at line feeds: empty lines are kept, a final
// line feed adds no empty line.
inline std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace ReportText
