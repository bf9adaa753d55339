#pragma once
// The one way this program writes a user or data file: the bytes go to a
// temporary file in the same folder, which is synced to disk and renamed over
// the final name only when Commit is called. A process killed, a full disk or
// a write error before that leaves the old file as it was (or no file), never
// a cut-short one under the final name.
//
// The temporary name is "." + final name + ".~qz" + process id + "-" + count.
// It starts with a dot and ends with no extension a reader asks for, so no
// mask of the form "stem*.*" or "*.ext" takes it; folder snapshots pass such
// names over (IsTemporaryName), and opening the next writer of the same name
// removes what a writer that died left behind.

#include "File.h"

#include <string>

class CAtomicFile : public CFile {
public:
    CAtomicFile() = default;
    // Opens the temporary file or throws CFileException.
    CAtomicFile(const std::string& fileName, unsigned openFlags);
    // A file never committed is discarded: the old file stays.
    ~CAtomicFile() override;

    // Creates an empty temporary file for fileName (whose folder must exist).
    // Flags: modeWrite or modeReadWrite, modeOwnerOnly (the new file is made
    // readable by its owner alone), modeDiskPath; the others are ignored. The
    // new file keeps the permission bits of the file it replaces (narrowed to
    // the owner with modeOwnerOnly). A symbolic link at fileName is replaced
    // by the new file; the file it led to is left as it was (a data root
    // made of links to the sample data keeps the sample untouched, and no
    // name from outside input is led out of its folder).
    bool Open(const std::string& fileName, unsigned openFlags, CFileException* error = nullptr) override;
    // Failures name the file being replaced, not the temporary one.
    void Write(const void* buffer, unsigned count) override;
    void Flush() override;
    // Commits: the file is complete.
    void Close() override;
    // Syncs the data to disk, closes the file, renames it over the final name
    // and syncs the folder. Throws CFileException (the temporary file is then
    // removed and the old file untouched).
    void Commit();
    // Syncs the data to disk and closes the file without putting it in place:
    // for a set of files written one after another and committed together
    // once all are whole, with no descriptor held meanwhile. Throws as Commit.
    void Seal();
    // Seals the file and hands it over: it is no longer removed when this
    // object goes, and the caller puts it in place. For a set recorded as
    // one, whose files a failure half-way must leave for the next run to put
    // in place (GetTemporaryPath names it until then). Throws as Seal.
    void ReleaseSealed();
    // Drops what was written; the old file stays. Never throws.
    void Discard();

    // Sets the permission bits the file will have (an installer made runnable).
    void SetPermissions(unsigned mode);

    // The Linux path the file will have once committed.
    const std::string& GetTargetPath() const { return m_strTarget; }
    // The Linux path being written now (empty when none is open).
    const std::string& GetTemporaryPath() const { return m_strTemporary; }

    // True for the name (no folder part) of a temporary file of this class.
    static bool IsTemporaryName(const std::string& name);
    // Removes the temporary files in the folder (a Linux path) whose writer
    // is no longer running; with finalName, only those of that name.
    static void RemoveLeftovers(const std::string& folder, const std::string& finalName = {});

    // Syncs a folder's entries to disk (a rename made in it), where the file
    // system can.
    static void SyncFolder(const std::string& folder);

    // Writes bytes to fileName through a temporary file; throws CFileException.
    static void WriteWhole(const std::string& fileName, const void* bytes, std::size_t count, unsigned openFlags = 0);

    // Copies the file from (a Linux path) to fileName through a temporary
    // file; the copy takes the source's permission bits. Throws CFileException.
    static void CopyWhole(const std::string& from, const std::string& fileName, unsigned openFlags = 0);

private:
    std::string m_strGivenName;
    std::string m_strTarget;
    std::string m_strTemporary;
};
