#pragma once
// The shell's folders and folder creation, mapped onto the Linux desktop's
// (XDG) folders, and what a program learns of its own process: where it was
// started and where its file lies.

#include <string>

// Identifiers of the shell folders the program asks for.
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_COMMON_APPDATA = 35;

// The folder of that identifier, without a trailing separator; the empty text
// for another identifier or when the folder cannot be named (no home folder
// in $HOME or the user's account).
// CSIDL_COMMON_APPDATA is the user's data folder: $XDG_DATA_HOME, else
// ~/.local/share. CSIDL_PERSONAL is the user's documents folder:
// $XDG_DOCUMENTS_DIR, else the XDG_DOCUMENTS_DIR line of
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when unset), else ~/Documents.
// A variable that holds a relative path counts as unset.
std::string GetShellFolderPath(int folderId);

// The folder the environment variable names when it holds a full path, else
// the empty text.
std::string GetFolderFromEnvironment(const char* name);
// The user's configuration folder: $XDG_CONFIG_HOME, else ~/.config; the
// empty text when no home folder can be named.
std::string GetConfigFolder();

// Creates the folder with all its missing parents ("\" or "/" separated);
// true when it exists afterwards.
bool CreateFolderWithParents(const std::string& path);

// The process's working directory, without a trailing separator.
std::string GetWorkingDirectory();
// The full path of the running program file.
std::string GetProgramFilePath();
// The root of the volume that holds the path (its mount point), the stand-in
// for the root of a drive; "/" when nothing better is known.
std::string GetVolumeRoot(const std::string& path);
