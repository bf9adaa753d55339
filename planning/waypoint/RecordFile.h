#pragma once
// The small record files of the program (user waypoints, pilots): a 32-bit
// file version (written 1, ignored on reading), a 32-bit record count, then
// the records. The whole file is written again after every change, into a
// temporary file that replaces the old one only once it is complete.
//
// A file that is there but cannot be read to the end of its count is damaged.
// It is never overwritten by whatever was read of it: the first save after
// such a load moves it aside to "<name>.bad" (or ".bad2", ".bad3"...), and
// both events go to the text log so the user's data can be recovered.

#include <functional>
#include <string>

class CFile;

class CRecordFile {
public:
    enum LoadResult { kLoaded, kMissing, kDamaged };

    // kind names the file in log lines ("user waypoint file"); minRecordSize
    // is the smallest record in bytes, which bounds the count a file may
    // claim; permissions apply to every file this writes or sets aside.
    CRecordFile(std::string kind, int minRecordSize, unsigned permissions);

    // Opens path and calls readRecord once per counted record; readRecord
    // keeps what it read and answers false when the record is incomplete,
    // which stops the reading. Nothing throws.
    LoadResult Load(const std::string& path, const std::function<bool(CFile&)>& readRecord);

    // Writes the version, count and the records written by writeRecord (index
    // 0 .. count - 1) to path, making its folder when there is none. Throws
    // CFileException when anything fails; the old file is then as it was (or
    // set aside, see above).
    void Save(const std::string& path, int count, const std::function<void(CFile&, int)>& writeRecord);

    // The file the last Load found damaged, until a save has set it aside.
    const std::string& GetDamagedFile() const { return m_damagedPath; }
    // Where a save kept the damaged file; empty when none was set aside.
    const std::string& GetSetAsideFile() const { return m_setAsidePath; }

private:
    void SetAside(const std::string& path);
    void Log(const std::string& text) const;

    std::string m_kind;
    int m_minRecordSize;
    unsigned m_permissions;
    std::string m_damagedPath;
    std::string m_setAsidePath;
};
