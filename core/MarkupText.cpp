#include "MarkupText.h"

#include "NumericScope.h"
#include "PlainNumber.h"

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace MarkupText {

namespace {

struct Entity {
    std::string_view code;
    char character;
};

constexpr Entity kEntities[] = {
    {"&lt;", '<'}, {"&amp;", '&'}, {"&gt;", '>'}, {"&apos;", '\''}, {"&quot;", '"'},
};

std::string Escape(std::string_view text, bool forAttribute)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '&': out += "&amp;"; break;
        case '>': out += "&gt;"; break;
        case '\0':
            // Every reader stops at a zero byte: written, it would cut the
            // file short there. No text of the program means anything by it.
            break;
        case '\'':
            if (forAttribute)
                out += "&apos;";
            else
                out += c;
            break;
        case '"':
            if (forAttribute)
                out += "&quot;";
            else
                out += c;
            break;
        default: out += c; break;
        }
    }
    return out;
}

} // namespace

std::string DecodeEntities(std::string_view text)
{
    size_t amp = FindChar(text, '&', 0);
    if (amp == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    for (; amp != std::string_view::npos; amp = FindChar(text, '&', i)) {
        out.append(text.data() + i, amp - i);
        i = amp + 1;
        char decoded = '&';
        for (const Entity& entity : kEntities) {
            // The second character tells the entities apart but for &amp; and &apos;.
            if (amp + 1 < text.size() && text[amp + 1] == entity.code[1] &&
                text.compare(amp, entity.code.size(), entity.code) == 0) {
                decoded = entity.character;
                i = amp + entity.code.size();
                break;
            }
        }
        out += decoded;
    }
    out.append(text.data() + i, text.size() - i);
    return out;
}

std::string EscapeText(std::string_view text)
{
    return Escape(text, false);
}

std::string EscapeAttrib(std::string_view text)
{
    return Escape(text, true);
}

int ToInt(const std::string& text)
{
    long long value = 0;
    if (!ReadPlainNumber(text, value))
        value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

double ToDouble(const std::string& text)
{
    double value = 0.0;
    return ReadPlainNumber(text, value) ? value : ReadCReal(text);
}

bool ToFiniteDouble(const std::string& text, double& value)
{
    const double read = ToDouble(text);
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

std::string FormatInt(int value)
{
    return std::to_string(value);
}

std::string FormatDouble(double value)
{
    // Fixed notation of the largest double runs to 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

} // namespace MarkupText
