#pragma once
// U.S., Canada and Puerto Rico surface analysis: a compressed text of
// records, one a line with its continuation lines (lines that begin with a
// blank, a digit, a sign or any byte below "9" or above 127) joined to it by
// a blank. The records fall into the current analysis and then the 12-, 24-,
// 36- and 48-hour forecasts: each record beginning "12HR", "24HR", "36HR" or
// "48HR" opens the next section, whatever its number says.
//
// Block: the short compressed header, payload from 14, at most 1,000,000
// bytes, which must decode to exactly the size the header gives.

#include "XMCompressedProduct.h"

#include <array>
#include <string>
#include <vector>

class CXMProductType37 : public CXMCompressedProduct {
public:
    static constexpr int kSections = 5;

    CXMProductType37(const std::uint8_t* block, std::size_t length);

    const std::string& GetText() const { return m_text; }
    // Section 0 is the current analysis, 1 to 4 the forecasts by 12 hours;
    // empty outside 0 to 4.
    const std::vector<std::string>& GetSection(int section) const;

private:
    std::string m_text;
    std::array<std::vector<std::string>, kSections> m_sections;
};
