#pragma once
// A string pool of a directory file: a size, then zero-terminated texts that
// records name by their byte offset.

#include "CoreObject.h"
#include "RegionVector.h"

#include <cstdint>
#include <string>
#include <vector>

class CDataBlockReader;

class CFGStringManager : public CCoreObject {
public:
    // Reads the size and the bytes at the reader's position; false (the
    // reader holding the problem) when the size does not fit the file.
    bool Read(CDataBlockReader& in, const std::string& what);
    // The text at offset; an offset outside the pool gives an empty text and
    // a text without its end byte stops at the pool's end.
    std::string GetString(std::int32_t offset) const;
    std::int32_t GetSize() const { return std::int32_t(m_pool.size()); }

private:
    RegionVector<unsigned char> m_pool;
};
