#pragma once
// Installed data files start with a fixed header (version, header length,
// three publisher identifiers, a short name and two reserved fields); the
// file's own data follows it. Readers open the file here and position
// themselves with SeekData, so every format counts offsets from its data.

#include "File.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class CSecureFile : public CFile {
public:
    static constexpr std::int32_t kCurrentVersion = 2;
    static constexpr std::int32_t kHeaderLength = 106;
    static constexpr int kNameBytes = 10;
    static constexpr int kReservedABytes = 60;
    static constexpr int kReservedBBytes = 16;

    CSecureFile();

    // Opens the file (readers never lock each other out). With headerMode 1 the
    // header is read and must be a complete version-2 header whose length lies
    // within the file. Every failure throws CFileException(fileNotFound, path).
    // Any other headerMode reads nothing: the file is all data.
    bool OpenDataFile(const std::string& path, int headerMode, unsigned openFlags);
    // Opens without throwing and reads the header, to rewrite it in place.
    // False when the file did not open or holds no complete header; the
    // members then keep their values.
    bool OpenReadHeader(const std::string& path, unsigned openFlags);

    // Reads the header at offset 0; false (members unchanged) when the file
    // ends inside it.
    bool ReadHeader();
    // Writes the header at offset 0, always with the current header length.
    void WriteHeader();
    // Seeks to offset bytes past the end of the header.
    void SeekData(std::int32_t offset);

    // Reads the next count bytes, however many, and moves past them. False,
    // with the position kept, when the file holds fewer than count bytes from
    // the position on (the bytes at to are then unspecified).
    bool ReadExactly(void* to, std::size_t count);

    // Reads ahead from now on, until the file is closed or opened again: a
    // reader that takes a file field by field then costs one system call per
    // kReadAheadBytes rather than one or more per field. Only for a file
    // opened to read; positions, lengths and what each Read gives are the
    // same as without it.
    void EnableReadAhead();
    static constexpr std::size_t kReadAheadBytes = 16 * 1024;

    bool Open(const std::string& fileName, unsigned openFlags, CFileException* error = nullptr) override;
    void Close() override;
    unsigned Read(void* buffer, unsigned count) override;
    void Write(const void* buffer, unsigned count) override;
    std::uint64_t Seek(std::int64_t offset, unsigned from) override;
    std::uint64_t GetPosition() const override;
    void SetLength(std::uint64_t newLength) override;

    std::int32_t GetVersion() const { return m_nVersion; }
    std::int32_t GetHeaderLength() const { return m_nHeaderLength; }
    std::int32_t GetFirstId() const { return m_nFirstId; }
    std::int32_t GetSecondId() const { return m_nSecondId; }
    std::int32_t GetThirdId() const { return m_nThirdId; }
    void SetIds(std::int32_t first, std::int32_t second, std::int32_t third);
    const std::string& GetName() const { return m_strName; }
    // Names longer than the field are cut when the header is written.
    void SetName(const std::string& name) { m_strName = name; }
    const unsigned char* GetReservedA() const { return m_reservedA; }
    const unsigned char* GetReservedB() const { return m_reservedB; }
    bool IsDataFileOpen() const { return m_bOpen; }

private:
    // Puts the system's file position back where the reader stands and
    // forgets the bytes read ahead.
    void DropReadAhead();

    std::int32_t m_nVersion;
    std::int32_t m_nHeaderLength;
    std::int32_t m_nFirstId;
    std::int32_t m_nSecondId;
    std::int32_t m_nThirdId;
    std::string m_strName;
    unsigned char m_reservedA[kReservedABytes];
    unsigned char m_reservedB[kReservedBBytes];
    bool m_bOpen;
    // The bytes read ahead: m_aheadSize of them, the first at file offset
    // m_aheadStart, the reader at m_aheadAt among them. The system's file
    // position is m_aheadStart + m_aheadSize while the buffer is there.
    std::unique_ptr<unsigned char[]> m_ahead;
    std::uint64_t m_aheadStart = 0;
    std::size_t m_aheadSize = 0;
    std::size_t m_aheadAt = 0;
};
