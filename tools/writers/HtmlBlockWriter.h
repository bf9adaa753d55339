#pragma once
// Writes "html.dat": named pieces of HTML, each packed with bzip2.

#include "LittleEndian.h"

#include <string>
#include <vector>

struct SHtmlBlockSource {
    std::string name;   // looked up in lower case, so stored in lower case
    std::string text;
};

Bytes HtmlBlockFileBytes(const std::vector<SHtmlBlockSource>& blocks);
// Creates the file's folder; throws CFileException when the file cannot be written.
void WriteHtmlBlocks(const std::vector<SHtmlBlockSource>& blocks, const std::string& path);
