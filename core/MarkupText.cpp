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

// Classes of the tokenizer's characters, looked up once per byte.
enum CharClass : unsigned char { kName = 0, kWhite = 1, kPunctuation = 2 };

constexpr auto kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : std::string_view(" \t\n\r"))
        classes[c] = kWhite;
    for (unsigned char c : std::string_view("<>=\\/?!"))
        classes[c] = kPunctuation;
    return classes;
}();

CharClass ClassOf(char c)
{
    return static_cast<CharClass>(kClasses[static_cast<unsigned char>(c)]);
}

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

bool IsWhite(char c)
{
    return ClassOf(c) == kWhite;
}

int SkipWhite(std::string_view text, int pos, int limit)
{
    while (pos < limit && IsWhite(text[pos]))
        ++pos;
    return pos;
}

bool NextToken(std::string_view text, int limit, int& pos, Token& token, bool* closed)
{
    pos = SkipWhite(text, pos, limit);
    if (pos >= limit)
        return false;
    const char c = text[pos];
    if (closed)
        *closed = true;
    if (c == '"' || c == '\'') {
        token.quoted = true;
        token.start = pos + 1;
        int end = token.start;
        while (end < limit && text[end] != c)
            ++end;
        token.end = end;
        if (end < limit) {
            pos = end + 1;
        } else {
            pos = limit;
            if (closed)
                *closed = false;
        }
        return true;
    }
    token.quoted = false;
    token.start = pos;
    if (ClassOf(c) == kPunctuation) {
        token.end = ++pos;
        return true;
    }
    while (pos < limit && ClassOf(text[pos]) == kName)
        ++pos;
    token.end = pos;
    return true;
}

std::string_view TokenText(std::string_view text, const Token& token)
{
    return text.substr(token.start, token.Length());
}

bool NameMatches(std::string_view tokenText, std::string_view name)
{
    if (tokenText.size() > name.size() || name.compare(0, tokenText.size(), tokenText) != 0)
        return false;
    if (tokenText.size() == name.size())
        return true;
    const char next = name[tokenText.size()];
    return next == ' ' || next == '=' || next == '/' || next == '[';
}

std::string DecodeEntities(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    for (size_t amp; (amp = text.find('&', i)) != std::string_view::npos;) {
        out += text.substr(i, amp - i);
        i = amp + 1;
        char decoded = '&';
        for (const Entity& entity : kEntities) {
            if (text.compare(amp, entity.code.size(), entity.code) == 0) {
                decoded = entity.character;
                i = amp + entity.code.size();
                break;
            }
        }
        out += decoded;
    }
    out += text.substr(i);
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
