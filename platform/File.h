#pragma once
// A binary file. Failures of the constructor, Read, Write, Seek and the size
// operations throw CFileException; Open reports them through its result.

#include "FileException.h"

#include <cstdint>
#include <string>

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Made readable by the owner alone (files that hold passwords, and
        // backups that copy them); an existing file is narrowed too.
        modeOwnerOnly = 0x10000,
        // The name is a Linux path as the disk holds it: a '\' in it is
        // part of a name, not a separator (a file listed from a folder).
        modeDiskPath = 0x20000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const std::string& fileName, unsigned openFlags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Opens the file; on failure fills error (when given) and returns false.
    // The name may use '\' separators (see NativePath).
    virtual bool Open(const std::string& fileName, unsigned openFlags, CFileException* error = nullptr);
    virtual void Close();
    // Closes without throwing.
    void Abort();
    bool IsOpen() const { return m_fd >= 0; }

    // Reads up to count bytes; returns how many were read (0 at the end).
    virtual unsigned Read(void* buffer, unsigned count);
    // Writes all count bytes.
    virtual void Write(const void* buffer, unsigned count);
    virtual void Flush();

    virtual std::uint64_t Seek(std::int64_t offset, unsigned from);
    void SeekToBegin() { Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    virtual std::uint64_t GetPosition() const;
    virtual std::uint64_t GetLength() const;
    virtual void SetLength(std::uint64_t newLength);

    const std::string& GetFilePath() const { return m_strFileName; }

    static void Rename(const std::string& oldName, const std::string& newName);
    static void Remove(const std::string& fileName);
    // Moves a damaged file out of the way of its replacement, to
    // "<name>.bad" (".bad2", ".bad3"... beside earlier ones), and answers
    // its new name; throws when it cannot be moved.
    static std::string SetAside(const std::string& fileName);

protected:
    // The open file's descriptor, -1 when closed: for reads that map the file.
    int GetDescriptor() const { return m_fd; }

private:
    [[noreturn]] void ThrowLastError() const;

    int m_fd = -1;
    std::string m_strFileName;
};
