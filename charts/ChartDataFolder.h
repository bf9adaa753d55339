#pragma once
// The walk that finds plate and directory books: below base + the first
// folder level of the books' data folder, every file whose name holds
// ".HDR" after its first character in a folder whose path holds the folder
// word names a book, the file name without its last four characters.

#include <functional>
#include <string>

// found(folder ending with a separator, book name) for each book, in the
// order of the folder walk.
void ForEachBookIndex(const std::string& base, const std::string& folderWord,
                      const std::function<void(const std::string&, const std::string&)>& found);
