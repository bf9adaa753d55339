#pragma once
// The named pieces of HTML (page frames, headers, style parts) from which the
// airport directory builds its pages, read from one compressed file,
// "html.dat", and kept decompressed. Like every core list it does not delete
// its blocks when destroyed: the owner calls DeleteAll first.

#include "CoreList.h"

#include <string>

class CHTMLBlockList : public CCoreList {
public:
    // The file in the folder handed to Load.
    static constexpr const char* kFileName = "html.dat";
    // No piece of a page comes near these; larger sizes mark a damaged file.
    static constexpr int kMaxBlockBytes = 16 << 20;
    static constexpr long long kMaxTotalBytes = 64LL << 20;

    CHTMLBlockList() = default;

    // Appends the blocks of folder + "html.dat" (folder ends with a
    // separator). Throws CFileException when the file cannot be opened or
    // read. A file that fails a check adds no block, is logged and gives false.
    bool Load(const std::string& folder);

    // The text of the first block whose stored name equals the name in lower
    // case; null when none does. The text stays the block's.
    const char* GetBlockText(const std::string& name) const;
};
