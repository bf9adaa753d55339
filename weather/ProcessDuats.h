#pragma once
// A line index over the text a DUATS session captured. The winds and METAR
// decoders both walk the captured briefing line by line; the index cuts the
// caller's buffer into lines in place (each line feed becomes a NUL byte) so
// that every line can be read without copying the whole text.

#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CProcessDuats : public CCoreObject {
public:
    // text: the caller's NUL-terminated buffer, which must outlive the index
    // and is changed in place. Null reads as the empty text.
    explicit CProcessDuats(char* text);

    int GetLineCount() const { return static_cast<int>(m_lineStarts.size()); }
    // Line i without its line feed (a carriage return stays); empty for an
    // index outside the lines.
    std::string GetLine(int i) const;
    // Where the text first stands in line i, or -1. A match that ends exactly
    // at the line's end is not found.
    int FindInLine(int i, const std::string& text) const;
    // The first line from line from on that opens a section headed by marker,
    // or GetLineCount() when none does. A marker in column 0 is the echo of
    // the request, not a section.
    int FindSection(int from, const std::string& marker) const;

private:
    char* m_pText;
    std::vector<std::int32_t> m_lineStarts;
};
