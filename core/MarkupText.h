#pragma once
// Text-level helpers of the XML element parser: the tokenizer that every scan
// of the document goes through, name matching, entities and the number forms
// of element and attribute texts. The document's text is single-byte: the
// system code page has no lead bytes, so every byte is one character.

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

bool IsWhite(char c);

// Reads the token at pos (after white space) from text[0 .. limit). A token is
// a quoted string (single or double quotes; without its closing quote it runs
// to limit, and closed says so), a run of characters that holds no white space
// and none of < > = \ / ? !, or one of those punctuation characters alone.
// Returns false at limit. On success pos stands just after the token.
bool NextToken(std::string_view text, int limit, int& pos, Token& token, bool* closed = nullptr);

// The offset of the first white-space character from pos on, or limit.
int SkipWhite(std::string_view text, int pos, int limit);

// The token's text as it stands in the document.
std::string_view TokenText(std::string_view text, const Token& token);

// True when the token's text equals the first characters of name and name ends
// there or goes on with a blank, '=', '/' or '['.
bool NameMatches(std::string_view tokenText, std::string_view name);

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
