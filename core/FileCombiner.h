#pragma once
// Package files: a whole folder tree in one file, each file compressed on its
// own with bzip2. The backups ("docs.qzb", "local.qzb") are written and read
// here, and downloaded ".bin" data packages are unpacked with the same reader.
//
// Layout (32-bit little-endian integers; strings as ReadFileString reads them):
// the format mark 1; per file the entry mark 1, its sub-folder ("" or ending
// with "\"), its stored name, its size, the packed size p and p bytes of one
// complete bzip2 stream (block size 9); then the end mark 0.

#include "CoreObject.h"
#include "Exception.h"
#include "File.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Packing stopped because the progress callback said so.
class CWorkCancelled : public CException {
public:
    CWorkCancelled() : CException("stopped before it was done") {}
};

class CFileCombiner : public CCoreObject {
public:
    CFileCombiner() = default;

    // Packing leaves out every file of this name, in any case, in any folder.
    void AddSkipName(const std::string& name);
    // Packing stores a file called from (in any case) under the name to.
    void AddRename(const std::string& from, const std::string& to);
    // Told the bytes done and the bytes in all before the first file and
    // after each file packed or unpacked; false stops the work there: packing
    // throws CWorkCancelled, unpacking writes no further file and answers
    // false. Called on the working thread.
    using Progress = std::function<bool(std::uint64_t doneBytes, std::uint64_t totalBytes)>;
    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // Writes the package of every file below sourceFolder (ending with a
    // separator). Throws CFileException when the package cannot be written, a
    // source file or folder cannot be read, or a file is too large for the format (4 GiB
    // and more); the package then lacks its end mark.
    // The package is written beside the file it replaces, which stays until
    // the new one is whole.
    void CombineFolder(const std::string& sourceFolder, const std::string& packagePath);
    // Writes the package into an open, empty file (packages that are put in
    // place together).
    void CombineFolder(const std::string& sourceFolder, CFile& package);

    // Unpacks the package that starts at the file's position below the
    // destination folder, replacing files of the same names. A package whose
    // structure does not hold (a field cut short, a length past the end, no end
    // mark, an entry named outside the destination) is refused whole: nothing
    // is written and the result is false. Each file is written complete or not
    // at all; a stream that does not unpack to its stated size, or a file that
    // cannot be written, is passed over, the others are still written, and the
    // result is false. GetError then says what was wrong.
    bool ExtractPackage(CFile& file, const std::string& destinationFolder);
    // Opens the package and unpacks it; an unopenable package throws CFileException.
    bool ExtractPackageFile(const std::string& packagePath, const std::string& destinationFolder);

    // The first problem of the last unpacking, empty when there was none.
    const std::string& GetError() const { return m_strError; }

private:
    struct SEntry;
    bool ReadEntries(CFile& file, std::vector<SEntry>& entries);
    bool UnpackEntry(CFile& file, const SEntry& entry, const std::string& destinationFolder);
    void Fail(const std::string& problem);

    std::vector<std::string> m_skipNames;       // lower case
    std::vector<std::string> m_renameSources;   // lower case
    std::vector<std::string> m_renameTargets;   // as given
    std::string m_strError;
    Progress m_progress;
};
