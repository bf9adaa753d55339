#pragma once
// One file's name and size, as a serialisable record.

#include "Object.h"

#include <cstdint>
#include <string>

class CFileObject : public CObject {
    DECLARE_SERIAL(CFileObject)
public:
    CFileObject() = default;
    CFileObject(const std::string& fileName, std::int32_t size) : m_strFileName(fileName), m_nSize(size) {}

    // The name, an empty text kept for older readers, and the size.
    void Serialize(CArchive& ar) override;

    std::string m_strFileName;
    std::int32_t m_nSize = 0;
};
