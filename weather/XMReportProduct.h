#pragma once
// What the pilot-report products share: a compressed text of one report per
// line after a few heading lines. The derived product turns each report line
// into its report record.
//
// Block: the short compressed header (payload from 14), at most 1,000,000
// bytes of text.

#include "CoreList.h"
#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CXMReportProduct : public CXMDataBlock {
public:
    ~CXMReportProduct() override;

    // The decompressed text, up to its first NUL; empty when there is none.
    const std::string& GetText() const { return m_text; }
    // The report records in line order; the list exists even when empty.
    const CCoreList& GetReports() const { return m_reports; }

protected:
    CXMReportProduct() = default;

    // Decompresses the text; valid when that succeeds. The non-empty lines
    // after the first headingLines lines go to lines.
    void ReadReportLines(const std::uint8_t* block, std::size_t length, int headingLines,
                         std::vector<std::string>& lines);

    CCoreList m_reports;

private:
    std::string m_text;
};
