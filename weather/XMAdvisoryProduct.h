#pragma once
// What the AIRMET and SIGMET products share: a compressed text of at most
// 20,000 bytes, a heading line, then one advisory a record, records ending
// at an empty line. Text after the last empty line (or the end of the text
// right after a line feed) is not a whole record and is dropped.
//
// Block: the short compressed header, payload from 14.

#include "CoreList.h"
#include "XMCompressedProduct.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CXMAdvisory;

class CXMAdvisoryProduct : public CXMCompressedProduct {
public:
    static constexpr std::int32_t kLimit = 20000;

    ~CXMAdvisoryProduct() override;

    // The decompressed text; empty when there is none.
    const std::string& GetText() const { return m_text; }
    int GetAdvisoryCount() const { return m_advisories.GetSize(); }
    CXMAdvisory* GetAdvisoryAt(int index) const;

    // The records of a product text, trimmed; empty records are left out.
    static std::vector<std::string> SplitRecords(const std::string& text);

protected:
    CXMAdvisoryProduct() = default;

    // Decodes the text; valid when at least one advisory was made. A block
    // whose sizes break the limits reads as stamped at 0.
    void ReadAdvisories(const std::uint8_t* block, std::size_t length,
                        CXMAdvisory* (*make)(const std::string& record));

private:
    std::string m_text;
    CCoreList m_advisories;
};
