#pragma once
// Writes a data file: the container header, then the content.

#include "LittleEndian.h"

#include <cstdint>
#include <string>

struct SContainerHeader {
    std::int32_t firstId = 0;
    std::int32_t secondId = 0;
    std::int32_t thirdId = 0;
    std::string name;
};

// Creates the folders a file to be written at path needs.
void MakeParentFolder(const std::string& path);

// Throws CFileException when the file cannot be written; creates its folder.
void WriteDataFile(const std::string& path, const Bytes& content, const SContainerHeader& header = {});
