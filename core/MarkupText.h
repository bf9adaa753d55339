#pragma once
// Text-level helpers of the XML element parser: the tokenizer that every scan
// of the document goes through, name matching, entities and the number forms
// of element and attribute texts. The document's text is single-byte: the
// system code page has no lead bytes, so every byte is one character.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace MarkupText {

// One token of the document text. For a quoted string, [start, end) is the
// text between the quotes.
struct Token {
    int start = 0;
    int end = 0;
    bool quoted = false;

    int Length() const { return end - start; }
};

// The tokenizer's steps are defined here, so that the parser's loops over
// every byte of a document take them without a call.

namespace Detail {

// Classes of the tokenizer's characters, looked up once per byte.
enum CharClass : unsigned char { kName = 0, kWhite = 1, kPunctuation = 2 };

inline constexpr auto kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (unsigned char c : std::string_view(" \t\n\r"))
        classes[c] = kWhite;
    for (unsigned char c : std::string_view("<>=\\/?!"))
        classes[c] = kPunctuation;
    return classes;
}();

inline CharClass ClassOf(char c)
{
    return static_cast<CharClass>(kClasses[static_cast<unsigned char>(c)]);
}

} // namespace Detail

inline bool IsWhite(char c)
{
    return Detail::ClassOf(c) == Detail::kWhite;
}

// The offset of the first character that is not white space from pos on, or limit.
inline int SkipWhite(std::string_view text, int pos, int limit)
{
    while (pos < limit && IsWhite(text[pos]))
        ++pos;
    return pos;
}

// Reads the token at pos (after white space) from text[0 .. limit). A token is
// a quoted string (single or double quotes; without its closing quote it runs
// to limit, and closed says so), a run of characters that holds no white space
// and none of < > = \ / ? !, or one of those punctuation characters alone.
// Returns false at limit. On success pos stands just after the token.
inline bool NextToken(std::string_view text, int limit, int& pos, Token& token, bool* closed = nullptr)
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
    if (Detail::ClassOf(c) == Detail::kPunctuation) {
        token.end = ++pos;
        return true;
    }
    while (pos < limit && Detail::ClassOf(text[pos]) == Detail::kName)
        ++pos;
    token.end = pos;
    return true;
}

// The first c in text at or after from, or npos. Between the tags of a
// document the next one is mostly a few characters off, and the texts of
// values are short: nearer than a call to the C library's search pays for.
// A longer run is left to it.
inline size_t FindChar(std::string_view text, char c, size_t from)
{
    const size_t near = std::min(text.size(), from + 16);
    for (size_t at = from; at < near; ++at)
        if (text[at] == c)
            return at;
    return near < text.size() ? text.find(c, near) : std::string_view::npos;
}

// The token's text as it stands in the document.
inline std::string_view TokenText(std::string_view text, const Token& token)
{
    return std::string_view(text.data() + token.start, size_t(token.Length()));
}

// True when the token's text equals the first characters of name and name ends
// there or goes on with a blank, '=', '/' or '['.
inline bool NameMatches(std::string_view tokenText, std::string_view name)
{
    // Names are short: compared here, byte by byte, rather than by a call.
    if (tokenText.size() > name.size())
        return false;
    for (size_t i = 0; i < tokenText.size(); ++i)
        if (tokenText[i] != name[i])
            return false;
    if (tokenText.size() == name.size())
        return true;
    const char next = name[tokenText.size()];
    return next == ' ' || next == '=' || next == '/' || next == '[';
}

// Decodes &lt; &amp; &gt; &apos; &quot; wholly inside the text; any other
// ampersand stays as it is.
std::string DecodeEntities(std::string_view text);
// Escapes < & > for element content.
std::string EscapeText(std::string_view text);
// Escapes < & > ' " for attribute values.
std::string EscapeAttrib(std::string_view text);

// Decimal text to a 32-bit integer as the C library's strtol reads it (leading
// blanks and a sign allowed, stopping at the first character that does not
// fit, 0 when nothing converts); out-of-range values saturate at the 32-bit
// limits, as they do where long is 32 bits.
int ToInt(const std::string& text);
// Text to a real as strtod reads it, always with '.' as the decimal point
// whatever locale the process runs in.
double ToDouble(const std::string& text);
// Sets value to the text's number; false, leaving value alone, when the
// number is not finite (NaN, infinity, or too large for a double).
bool ToFiniteDouble(const std::string& text, double& value);

// "%d" and "%.6f", again independent of the process locale.
std::string FormatInt(int value);
std::string FormatDouble(double value);

} // namespace MarkupText
