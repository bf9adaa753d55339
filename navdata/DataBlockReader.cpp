#include "DataBlockReader.h"

#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "ScrambledBlockRead.h"
#include "SecureFile.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

bool CDataBlockReader::Bytes(void* buffer, std::size_t count, const std::string& what)
{
    if (!Good())
        return false;
    // A file that holds fewer bytes gives fewer from Read, so its length
    // need not be asked first; no file gives more than one Read takes.
    if (count > std::numeric_limits<unsigned>::max() ||
        (count > 0 && m_file.Read(buffer, static_cast<unsigned>(count)) != count))
        return Fail("ends inside " + what);
    return true;
}

bool CDataBlockReader::Int(std::int32_t& value, const std::string& what)
{
    unsigned char bytes[4];
    if (!Bytes(bytes, sizeof bytes, what))
        return false;
    value = GetInt32(bytes);
    return true;
}

bool CDataBlockReader::Real(double& value, const std::string& what)
{
    unsigned char bytes[8];
    if (!Bytes(bytes, sizeof bytes, what))
        return false;
    value = GetDouble(bytes);
    return true;
}

bool CDataBlockReader::Text(std::string& text, int width, const std::string& what)
{
    std::vector<unsigned char> field(static_cast<std::size_t>(std::max(width, 0)));
    if (!Bytes(field.data(), field.size(), what))
        return false;
    if (!TextAt(field.data(), width, text))
        return Fail(what + " has no end within " + std::to_string(width) + " bytes");
    return true;
}

bool CDataBlockReader::Skip(std::uint64_t count, const std::string& what)
{
    if (!Good())
        return false;
    if (count > Left())
        return Fail("ends inside " + what);
    m_file.Seek(static_cast<std::int64_t>(count), CFile::current);
    return true;
}

bool CDataBlockReader::CountedBlock(std::int32_t& count, int itemBytes, bool scrambled, const std::string& what,
                                    const std::function<unsigned char*(std::size_t bytes)>& sizeTo)
{
    if (!Int(count, "the count of " + what))
        return false;
    if (count < 0 || std::uint64_t(count) * std::uint64_t(itemBytes) > Left())
        return Fail(what + ": count " + std::to_string(count) + " does not fit the file");
    const std::size_t bytes = std::size_t(count) * std::size_t(itemBytes);
    unsigned char* const block = sizeTo(bytes);
    if (!scrambled)
        return Bytes(block, bytes, what);
    return ReadScrambledBlock(m_file, block, bytes) || Fail("ends inside " + what);
}

std::uint64_t CDataBlockReader::Left() const
{
    const std::uint64_t length = m_file.GetLength();
    return length - std::min(length, m_file.GetPosition());
}

bool CDataBlockReader::Fail(const std::string& problem)
{
    if (m_problem.empty())
        m_problem = problem;
    return false;
}

bool CDataBlockReader::TextAt(const unsigned char* bytes, int width, std::string& text)
{
    const auto* end = static_cast<const unsigned char*>(std::memchr(bytes, 0, std::size_t(std::max(width, 0))));
    if (!end)
        return false;
    text.assign(reinterpret_cast<const char*>(bytes), reinterpret_cast<const char*>(end));
    return true;
}

namespace {

bool ReadOpened(std::unique_ptr<CSecureFile> file, const DataFileRead& read)
{
    // The readers take their files field by field.
    file->EnableReadAhead();
    CDataBlockReader in(*file);
    try {
        read(*file, in);
    } catch (const CFileException& e) {
        in.Fail(e.what());
    }
    if (in.Good())
        return true;
    LogBadDataFile(file->GetFilePath(), in.Problem());
    return false;
}

} // namespace

bool ReadDataFileById(const CDataFileAccess* access, std::int32_t fileId, const std::string& dataRoot,
                      const std::string& fileName, const DataFileRead& read)
{
    auto file = FindDataFileById(access, fileId, dataRoot, fileName);
    return file && ReadOpened(std::move(file), read);
}

bool ReadDataFile(const CDataFileAccess* access, const std::string& path, const DataFileRead& read)
{
    auto file = FindDataFile(access, path);
    return file && ReadOpened(std::move(file), read);
}
