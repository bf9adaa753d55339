#pragma once
// Backup and restore of the pilot's own files: the whole documents root in
// "docs.qzb" and the settings folder's "Local" tree in "local.qzb", both
// package files in one backup folder.
//
// Neither job is ever left half-done. A backup seals both new packages beside
// the old pair and then writes a record naming them: from that record on, the
// pair is put in place whole, by the backup itself or, after a kill or a
// rename the disk refused, by the next backup, restore or start. A restore makes the new documents root and
// the new "Local" whole beside the folders they replace, writes a marker
// saying so, and only then renames the old folders aside and the new ones in;
// a restore cut short before the marker is undone, one cut after it is
// finished (FinishInterrupted).

#include "FileCombiner.h"

#include <functional>
#include <string>

class CUserBackup {
public:
    enum class RestoreResult { Restored, NoBackup, Unreadable, Incomplete, Cancelled };

    static constexpr const char* kDocumentsPackage = "docs.qzb";
    static constexpr const char* kLocalPackage = "local.qzb";

    // Every folder ends with a separator.
    CUserBackup(std::string documentsRoot, std::string localFolder, std::string backupFolder);

    // Told how far a backup or restore has got, 0 to 100, on the thread that
    // runs it; false stops the job while it has changed nothing: a backup
    // then throws CWorkCancelled and the old pair stays, a restore answers
    // Cancelled. 100 is told once, as the job begins to change the pilot's
    // backup or folders, and a false there still stops it; after it the job
    // is no longer told and runs to its end.
    void SetProgress(std::function<bool(int percent)> progress) { m_progress = std::move(progress); }

    // Packs both trees; the four map pictures of "Local" ("image.png" to
    // "image4.png") are left out, they are made again from the data. Throws
    // CFileException when a package cannot be written; the old pair stays.
    // False when the new pair is written whole but could not be put in
    // place: the next backup, restore or start puts it in, and GetError says
    // why.
    bool Backup();
    // Replaces the documents root and "Local" by the packages' contents.
    // Without "docs.qzb" nothing happens; when either package cannot be
    // unpacked whole nothing is changed and GetError says why. Incomplete:
    // the new folders could not be put in place; GetError says where they
    // are kept (the next start tries again).
    RestoreResult Restore();
    // Finishes or undoes what a backup or restore killed half-way left, and
    // removes the folders it worked in. Run before anything reads the
    // documents or "Local". False when something could not be put in place
    // or removed; GetError then says what.
    bool FinishInterrupted();
    const std::string& GetError() const { return m_strError; }

private:
    // Throws CFileException.
    void PutRecordedPairInPlace() const;
    bool FinishRestore();
    bool StageRestore();
    void DropStagedRestore() const;
    // The combiner's progress as the part from firstPercent to lastPercent
    // of the job's.
    CFileCombiner::Progress PartOfProgress(int firstPercent, int lastPercent);
    // Told 100 as the job begins to change things; false when it is to stop.
    bool GoOnToChangeThings();

    std::string m_strDocumentsRoot;
    std::string m_strLocalFolder;
    std::string m_strBackupFolder;
    std::string m_strError;
    std::function<bool(int)> m_progress;
    bool m_bCancelled = false;
};
