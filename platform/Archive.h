#pragma once
// Serialisation stream over a CFile. Numbers are little-endian; strings are a
// 32-bit length and their bytes; objects are their class name, schema and data.

#include "Exception.h"

#include <cstdint>
#include <string>
#include <vector>

class CFile;
class CObject;

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(CFile* file, Mode mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    CFile* GetFile() const { return m_pFile; }

    // Writes buffered bytes to the file.
    void Flush();
    void Close();

    void Write(const void* buffer, unsigned count);
    // Reads exactly count bytes or throws CArchiveException::endOfFile.
    void Read(void* buffer, unsigned count);

    CArchive& operator<<(std::int32_t value);
    CArchive& operator<<(std::uint32_t value);
    CArchive& operator<<(std::int16_t value);
    CArchive& operator<<(std::uint16_t value);
    CArchive& operator<<(std::uint8_t value);
    CArchive& operator<<(double value);
    CArchive& operator<<(float value);
    CArchive& operator<<(const std::string& value);
    CArchive& operator<<(const CObject* object) { WriteObject(object); return *this; }

    CArchive& operator>>(std::int32_t& value);
    CArchive& operator>>(std::uint32_t& value);
    CArchive& operator>>(std::int16_t& value);
    CArchive& operator>>(std::uint16_t& value);
    CArchive& operator>>(std::uint8_t& value);
    CArchive& operator>>(double& value);
    CArchive& operator>>(float& value);
    CArchive& operator>>(std::string& value);
    CArchive& operator>>(CObject*& object) { object = ReadObject(); return *this; }

    // A null object is written as an empty class name.
    void WriteObject(const CObject* object);
    // Creates the object by its stored class name and lets it read itself;
    // an unknown or non-serialisable class throws CArchiveException::badClass.
    CObject* ReadObject();

    void WriteCount(std::uint32_t count) { *this << count; }
    std::uint32_t ReadCount();

    // The largest string or count a loading archive accepts; anything larger
    // is a damaged stream, not a reason to allocate.
    static constexpr std::uint32_t kMaxLength = 64u * 1024u * 1024u;

private:
    void Need(Mode mode) const;

    CFile* m_pFile;
    Mode m_mode;
    std::vector<unsigned char> m_buffer;   // store: bytes not yet written
};
