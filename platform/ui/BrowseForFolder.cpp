/*
 * Runs the folder picker modally and copies the confirmed path into the caller's buffer. Every
 * early return gives 0, and once the buffer is accepted it holds an empty text unless a folder was
 * chosen.
 */
#include "BrowseForFolder.h"

#include "FolderBrowseDlg.h"
#include "QtText.h"
#include "ReadableTitle.h"
#include "ShellFolders.h"

#include <algorithm>
#include <cstring>

namespace {

// The longest starting path the picker takes.
constexpr std::size_t kStartPathMax = 518;

} // namespace

int BrowseForFolder(QWidget* owner, const std::string& startFolder, int rootFolderId, const std::string& caption,
                    char* result, int resultLength, bool withEditBox)
{
    if (!result || resultLength < kBrowseForFolderMinBuffer)
        return 0;
    result[0] = '\0';
    const std::string root = rootFolderId == -1 ? std::string() : GetShellFolderPath(rootFolderId);
    std::string start = startFolder.substr(0, kStartPathMax);
    // The working directory is used only when there is neither a starting folder nor a root to
    // begin from.
    if (start.empty() && root.empty())
        start = GetWorkingDirectory();

    CFolderBrowseDlg dialog(owner, root, start, withEditBox);
    if (!caption.empty()) {
        dialog.setWindowTitle(ToQString(caption));
        KeepTitleReadable(dialog);   // a caption asks the pilot something: shown whole
    }
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    const std::string chosen = dialog.GetSelectedPath();
    if (!CFolderBrowseDlg::IsChoosable(chosen))
        return 0;
    // One character is kept for the terminating zero: a buffer of 260 takes 259 characters, and a
    // longer path is cut there.
    const std::size_t length = std::min(chosen.size(), static_cast<std::size_t>(resultLength - 1));
    std::memcpy(result, chosen.data(), length);
    result[length] = '\0';
    return 1;
}
