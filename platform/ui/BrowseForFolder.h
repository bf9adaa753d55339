#pragma once
// The folder picker as the panes and dialogs call it.

#include <string>

class QWidget;

// The smallest result buffer the picker fills.
constexpr int kBrowseForFolderMinBuffer = 260;

// Shows the folder picker over the owner with the caption as its title
// (none: the picker's own), rooted at the shell folder rootFolderId (-1:
// the whole file system) and starting at startFolder (empty: the current
// directory when there is no root). Returns 1 and the chosen folder's path in
// result (at most resultLength - 1 characters, zero-terminated) when the user
// confirmed a folder; 0 for a cancelled picker and, without showing it, for a
// result buffer missing or shorter than kBrowseForFolderMinBuffer.
int BrowseForFolder(QWidget* owner, const std::string& startFolder, int rootFolderId, const std::string& caption,
                    char* result, int resultLength, bool withEditBox);
