#pragma once
// One named piece of the airport directory's HTML, kept decompressed.

#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CHTMLBlock : public CCoreObject {
public:
    CHTMLBlock() = default;

    // Takes the decompressed bytes; they are kept with a terminating zero so
    // the text can be handed out as is.
    void SetData(std::string name, std::vector<char> bytes);

    const std::string& GetName() const { return m_strName; }
    // The zero-terminated text; null while the block has no data.
    const char* GetText() const { return m_data.empty() ? nullptr : m_data.data(); }
    // Decompressed bytes, without the terminator; -1 while the block has no data.
    std::int32_t GetSize() const { return m_nSize; }

private:
    std::string m_strName;
    std::vector<char> m_data;
    std::int32_t m_nSize = -1;
};
