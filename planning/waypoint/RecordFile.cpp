#include "RecordFile.h"

#include "FileNumbers.h"

#include "AtomicFile.h"
#include "File.h"
#include "Path.h"
#include "Token.h"

#include <cstdint>
#include <filesystem>
#include <sys/stat.h>

CRecordFile::CRecordFile(std::string kind, int minRecordSize, unsigned permissions)
    : m_kind(std::move(kind)), m_minRecordSize(minRecordSize), m_permissions(permissions)
{
}

CRecordFile::LoadResult CRecordFile::Load(const std::string& path, const std::function<bool(CFile&)>& readRecord)
{
    m_damagedPath.clear();
    CFile file;
    CFileException error(CFileException::none, path);
    if (!file.Open(path, CFile::modeRead, &error)) {
        if (error.m_cause == CFileException::fileNotFound)
            return kMissing;
        m_damagedPath = NativePath(path);
        Log(m_kind + " " + m_damagedPath + " cannot be read (" + error.what() + "); it is kept and read as empty");
        return kDamaged;
    }
    try {
        std::int32_t version = 0;
        std::int32_t count = 0;
        bool complete = ReadFileInt32(file, version) && ReadFileInt32(file, count) && count >= 0 &&
                        static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(m_minRecordSize) <=
                            file.GetLength() - file.GetPosition();
        for (std::int32_t i = 0; complete && i < count; ++i)
            complete = readRecord(file);
        if (complete)
            return kLoaded;
    } catch (const CFileException&) {
        // a read error: the file is as unusable as a short one
    }
    m_damagedPath = NativePath(path);
    Log(m_kind + " " + m_damagedPath + " is damaged or truncated; it is kept and read as empty");
    return kDamaged;
}

void CRecordFile::Save(const std::string& path, int count, const std::function<void(CFile&, int)>& writeRecord)
{
    const std::string target = NativePath(path);
    if (!m_damagedPath.empty() && m_damagedPath == target)
        SetAside(target);
    // A data root that never held the file (a fresh one, the sample set) has
    // no folder for it yet; the start only reads the data root.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);

    // Files for the owner alone stay so; the others keep the mode they have.
    const unsigned ownerOnly = (m_permissions & 077) ? 0u : unsigned(CFile::modeOwnerOnly);
    CAtomicFile file(target, CFile::modeWrite | CFile::modeDiskPath | ownerOnly);
    WriteFileInt32(file, 1);
    WriteFileInt32(file, count);
    for (int i = 0; i < count; ++i)
        writeRecord(file, i);
    file.Commit();
}

void CRecordFile::SetAside(const std::string& path)
{
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) {
        m_damagedPath.clear();
        return;
    }
    // Throws: nothing is written over the old file.
    const std::string aside = CFile::SetAside(path);
    ::chmod(aside.c_str(), m_permissions);
    m_damagedPath.clear();
    m_setAsidePath = aside;
    Log(m_kind + " " + path + " was damaged; it is kept as " + aside + " and written anew");
}

void CRecordFile::Log(const std::string& text) const
{
    try {
        WriteDebugLog(text);
    } catch (const CFileException&) {
        // no text log in this run
    }
}
