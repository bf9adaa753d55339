/*
 * Turns counted, scrambled blocks of an open file into plain bytes, and whatever goes wrong into
 * one text. ReadNavFile opens the file, lends a reader to the callback and logs the text that
 * comes back. Each block call takes its count through Int and holds it against Left before reading
 * items. All reads advance the same file position, so calls must follow the file's layout. Once
 * Fail has kept a problem, Int refuses, and the block calls with it.
 */
#include "NavBlockReader.h"

#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "NavDataScramble.h"
#include "ScrambledBlockRead.h"
#include "SecureFile.h"

#include <algorithm>
#include <cstring>

std::uint64_t CNavBlockReader::Left() const
{
    // The min keeps the unsigned subtraction from wrapping to a huge number if the position lies
    // past the end.
    return m_file.GetLength() - std::min(m_file.GetLength(), m_file.GetPosition());
}

bool CNavBlockReader::Int(std::int32_t& value, const char* what)
{
    unsigned char bytes[4];
    if (!m_problem.empty())
        return false;
    if (m_file.Read(bytes, 4) != 4)
        return Fail(std::string("ends before ") + what);
    value = GetInt32(bytes);
    return true;
}

bool CNavBlockReader::CountedBlock(std::int32_t& count, int itemBytes, const char* what,
                                   const std::function<unsigned char*(std::size_t bytes)>& sizeTo)
{
    if (!Int(count, what))
        return false;
    // The sign is tested first, as a negative count would turn huge when cast. The product is
    // taken in 64 bits: 3 items of 20 bytes need 60 bytes left.
    if (count < 0 || std::uint64_t(count) * std::uint64_t(itemBytes) > Left())
        return Fail(std::string(what) + " count " + std::to_string(count) + " does not fit the file");
    const std::size_t bytes = std::size_t(count) * std::size_t(itemBytes);
    if (!ReadScrambledBlock(m_file, sizeTo(bytes), bytes))
        return Fail(std::string("ends inside ") + what);
    return true;
}

bool CNavBlockReader::Block(std::int32_t& count, int itemBytes, std::vector<unsigned char>& block, const char* what)
{
    return CountedBlock(count, itemBytes, what, SizeTo(block));
}

bool CNavBlockReader::Block(std::int32_t& count, int itemBytes, NavBytes& block, const char* what)
{
    return CountedBlock(count, itemBytes, what, SizeTo(block));
}

bool CNavBlockReader::BlockInPieces(std::int32_t& count, int itemBytes, const char* what,
                                    const std::function<bool(const unsigned char* piece, int items)>& take)
{
    if (!Int(count, what))
        return false;
    if (count < 0 || std::uint64_t(count) * std::uint64_t(itemBytes) > Left())
        return Fail(std::string(what) + " count " + std::to_string(count) + " does not fit the file");
    // The scrambling counts positions modulo 256 from the block's start, so
    // a piece of a multiple of 256 items starts afresh.
    constexpr int kPieceItems = 4 * 256;
    std::vector<unsigned char> piece(std::size_t(kPieceItems) * std::size_t(itemBytes));
    for (std::int32_t first = 0; first < count; first += kPieceItems) {
        // A count of 2500 gives pieces of 1024, 1024 and 452 items; only the last may be short, as
        // no piece follows it.
        const int items = std::min(kPieceItems, count - first);
        const std::size_t bytes = std::size_t(items) * std::size_t(itemBytes);
        if (m_file.Read(piece.data(), static_cast<unsigned>(bytes)) != bytes)
            return Fail(std::string("ends inside ") + what);
        ScrambleNavBlock(piece.data(), bytes);
        if (!take(piece.data(), items))
            return false;
    }
    return true;
}

bool CNavBlockReader::Fail(const std::string& problem)
{
    if (m_problem.empty())
        m_problem = problem;
    return false;
}

bool ReadNavFile(const CDataFileAccess* access, std::int32_t fileId, const std::string& dataRoot,
                 const std::string& fileName, const std::function<std::string(CNavBlockReader&)>& read)
{
    const auto file = FindDataFileById(access, fileId, dataRoot, fileName);
    if (!file)
        return false;
    std::string problem;
    try {
        CNavBlockReader reader(*file);
        // Only the returned text decides the outcome: the callback must pass on GetProblem()
        // itself, or a failed read counts as success.
        problem = read(reader);
    } catch (const CFileException& e) {
        problem = e.what();
    }
    if (problem.empty())
        return true;
    LogBadDataFile(file->GetFilePath(), problem);
    return false;
}

std::string NavText(const unsigned char* p, std::size_t fieldBytes)
{
    const auto* text = reinterpret_cast<const char*>(p);
    // The search stops at fieldBytes, so a field filled to its last byte is not read past.
    const auto* end = static_cast<const char*>(std::memchr(text, 0, fieldBytes));
    return std::string(text, end ? end : text + fieldBytes);
}
