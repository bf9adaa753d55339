#include "FontFaces.h"

#include <cstring>

namespace {

struct SFace {
    const char* face;
    const char* pattern;
    bool symbols;
};

constexpr SFace kFaces[] = {
    {kFaceArial, "Liberation Sans", false},
    {kFaceArialBold, "Liberation Sans:bold", false},
    {kFaceCourier, "Liberation Mono", false},
    {kFaceSymbols, "DejaVu Sans", true},
};

const SFace* FindFace(const std::string& face)
{
    for (const SFace& entry : kFaces)
        if (face == entry.face)
            return &entry;
    return nullptr;
}

// Windows-1252 characters 0x80 to 0x9F; 0 where the code page has none.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The symbols the program's pictures use: marks, shapes and arrows.
struct SSymbol {
    unsigned char code;
    char32_t unicode;
};

constexpr SSymbol kSymbols[] = {
    {0x4A, 0x263A}, {0x4C, 0x2639}, {0x4E, 0x2620}, {0x51, 0x2708}, {0x52, 0x263C}, {0x54, 0x2744},
    {0x6C, 0x25CF}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x75, 0x25C6}, {0x9F, 0x2022}, {0xA1, 0x25CB},
    {0xAB, 0x2605}, {0xD7, 0x25C0}, {0xD8, 0x25B6}, {0xD9, 0x25B2}, {0xDA, 0x25BC}, {0xDF, 0x2190},
    {0xE0, 0x2192}, {0xE1, 0x2191}, {0xE2, 0x2193}, {0xE7, 0x2B05}, {0xE8, 0x27A1}, {0xE9, 0x2B06},
    {0xEA, 0x2B07}, {0xFB, 0x2717}, {0xFC, 0x2714}, {0xFD, 0x2612}, {0xFE, 0x2611},
};

char32_t SymbolOf(unsigned char c)
{
    for (const SSymbol& symbol : kSymbols)
        if (symbol.code == c)
            return symbol.unicode;
    return 0;
}

char32_t CodePageOf(unsigned char c)
{
    return c < 0x80 ? c : c < 0xA0 ? kCp1252High[c - 0x80] : c;
}

void AppendUtf8(std::string& out, char32_t u)
{
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

} // namespace

std::string FontPatternOf(const std::string& face)
{
    const SFace* entry = FindFace(face);
    return entry ? entry->pattern : face;
}

std::string FontTextOf(const std::string& face, const std::string& text)
{
    const SFace* entry = FindFace(face);
    const bool symbols = entry && entry->symbols;
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        const char32_t u = symbols ? SymbolOf(c) : CodePageOf(c);
        if (u != 0)
            AppendUtf8(out, u);
    }
    return out;
}
