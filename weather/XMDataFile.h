#pragma once
// One product file of the receiver's data folder, as the poll knows it.

#include "CoreObject.h"

#include <string>

class CXMDataFile : public CCoreObject {
public:
    explicit CXMDataFile(std::string name) : m_name(std::move(name)) {}

    // The file name without the folder.
    std::string m_name;
    // Set once the file has been taken up, read or not: it is never tried again.
    bool m_processed = false;
    // Set when the latest folder scan listed the file.
    bool m_seen = true;
};
