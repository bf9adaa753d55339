#pragma once
// A byte buffer read and written as a sequence of records (4-byte numbers, raw
// blocks, length-prefixed strings), with a packed file form: the records
// bzip2-compressed, scrambled and guarded by two MD5 digests. The subscription
// catalogue is stored this way.

#include "CoreObject.h"

#include <cstdint>
#include <string>

class CMemoryFile : public CCoreObject {
public:
    // Most plain bytes a packed file holds, and most packed bytes it may carry.
    static constexpr std::int32_t kPackedLimit = 200000;

    // An owned, zeroed buffer of that many bytes.
    explicit CMemoryFile(std::int32_t capacity);
    // Wraps a buffer of sizeBytes bytes that stays the caller's; its whole
    // content counts as data to read.
    CMemoryFile(unsigned char* buffer, std::int32_t sizeBytes);
    ~CMemoryFile() override;
    CMemoryFile(const CMemoryFile&) = delete;
    CMemoryFile& operator=(const CMemoryFile&) = delete;

    // Writes store at the cursor and advance it. A record that does not fit in
    // the buffer is not written; the memory file then refuses to Save.
    void WriteInt(std::int32_t value);
    void WriteLong(std::int32_t value);
    void Write(const void* bytes, std::int32_t count);
    // A 32-bit length and the characters (no terminating zero). Returns the cursor.
    std::int32_t WriteString(const std::string& text);

    // Reads advance the cursor. A record that runs past the data reads as 0,
    // zero bytes or the empty text, and leaves the cursor at the end of the data.
    void ReadInt(std::int32_t& value);
    void ReadLong(std::int32_t& value);
    void Read(void* bytes, std::int32_t count);
    // A text that holds a zero byte ends there.
    void ReadString(std::string& text);

    std::int32_t GetCursor() const { return m_nCursor; }

    // Writes the packed form of the first cursor bytes through a temporary
    // file (CAtomicFile). False when the data is incomplete or too large for
    // the packed form, or the file cannot be written; the file is then left as
    // it was. ownerOnly: the saved file is readable by its owner alone.
    bool Save(const std::string& path, bool ownerOnly = false) const;
    // Reads a packed file into the buffer; true only when its version, lengths
    // and both digests hold. A refused file leaves the buffer as it was. The
    // cursor does not move.
    bool Load(const std::string& path);

private:
    // True when count more bytes fit at the cursor; otherwise marks the overflow.
    bool Reserve(std::int32_t count);
    // True when count more bytes of data lie at the cursor; otherwise moves the
    // cursor to the end of the data.
    bool Available(std::int32_t count);

    unsigned char* m_pBuffer;
    std::int32_t m_nCapacity;   // -1: the buffer is the caller's
    std::int32_t m_nCursor;
    std::int32_t m_nSize;       // bytes the buffer holds
    std::int32_t m_nDataEnd;    // bytes that can be read: written or loaded ones
    bool m_bOverflow;           // a write did not fit
};
