#pragma once
// Reads the parts of a data file's content from an open file: int32 words,
// reals, fixed-width texts and counted blocks, each checked against the bytes
// the file really holds. The first problem stops every later read and is kept
// for the log line, so a reader chains its reads and looks once at the end.

#include "BlockPool.h"
#include "NavBlockReader.h"
#include "ScrambledBlockRead.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDataFileAccess;
class CFile;
class CSecureFile;

class CDataBlockReader {
public:
    explicit CDataBlockReader(CFile& file) : m_file(file) {}

    bool Int(std::int32_t& value, const std::string& what);
    bool Real(double& value, const std::string& what);
    // A text stored in a field of width bytes; it ends at its first zero
    // byte, which must lie inside the field.
    bool Text(std::string& text, int width, const std::string& what);
    // Passes over count bytes that must be there.
    bool Skip(std::uint64_t count, const std::string& what);
    // A count, then count items of itemBytes each, unscrambled when asked,
    // into a vector of bytes (not zero-filled first where its allocator
    // leaves new bytes unfilled).
    template <typename Bytes>
    bool Block(std::int32_t& count, int itemBytes, Bytes& block, bool scrambled, const std::string& what)
    {
        return CountedBlock(count, itemBytes, scrambled, what, SizeTo(block));
    }
    // Bytes between the file position and the end of the file.
    std::uint64_t Left() const;

    // Keeps the first problem; always false.
    bool Fail(const std::string& problem);
    bool Good() const { return m_problem.empty(); }
    const std::string& Problem() const { return m_problem; }

    // The text up to the first zero byte within width bytes; false when the
    // field holds no zero byte.
    static bool TextAt(const unsigned char* bytes, int width, std::string& text);

private:
    // Reads the count, then sizes the block with sizeTo, which returns where
    // the items go, and fills it.
    bool CountedBlock(std::int32_t& count, int itemBytes, bool scrambled, const std::string& what,
                      const std::function<unsigned char*(std::size_t bytes)>& sizeTo);
    bool Bytes(void* buffer, std::size_t count, const std::string& what);

    CFile& m_file;
    std::string m_problem;
};

// Reads a data file with read, which takes the content through the reader
// and records any problem in it. False when there is no access or no such
// file (quietly), or when the file fails a check or a read (one log line).
using DataFileRead = std::function<void(CSecureFile& file, CDataBlockReader& in)>;
bool ReadDataFileById(const CDataFileAccess* access, std::int32_t fileId, const std::string& dataRoot,
                      const std::string& fileName, const DataFileRead& read);
bool ReadDataFile(const CDataFileAccess* access, const std::string& path, const DataFileRead& read);
