/*
 * Wraps the plain file readers so that short or impossible data ends in an exception instead of a
 * result the caller has to test. The checks all end in Fail, which adds the file's path.
 */
#include "ChartFileReader.h"

#include "FileNumbers.h"
#include "FileString.h"

#include <cstring>

std::int32_t CChartFileReader::ReadInt32()
{
    std::int32_t value = 0;
    if (!ReadFileInt32(m_file, value))
        Fail(CFileException::endOfFile);
    return value;
}

double CChartFileReader::ReadDouble()
{
    double value = 0;
    if (!ReadFileDouble(m_file, value))
        Fail(CFileException::endOfFile);
    return value;
}

std::int32_t CChartFileReader::ReadCount(std::uint64_t minRecordBytes)
{
    const std::int32_t count = ReadInt32();
    // The product is formed in 64 bits, so 2,000,000,000 records of 8 bytes count as
    // 16,000,000,000 and do not wrap. The sign is tested first because the cast would turn -1 into
    // a huge number.
    if (count < 0 || std::uint64_t(count) * minRecordBytes > RemainingFileBytes(m_file))
        Fail(CFileException::invalidFile);
    return count;
}

std::string CChartFileReader::ReadString()
{
    std::string text;
    if (!ReadFileString(m_file, text))
        Fail(CFileException::invalidFile);
    return text;
}

void CChartFileReader::ReadBytes(void* buffer, std::uint64_t count)
{
    if (count > RemainingFileBytes(m_file) || m_file.Read(buffer, static_cast<unsigned>(count)) != count)
        Fail(CFileException::endOfFile);
}

std::vector<std::uint8_t> CChartFileReader::ReadBlock(std::int32_t length)
{
    if (length < 0)
        Fail(CFileException::invalidFile);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    ReadBytes(bytes.data(), bytes.size());
    return bytes;
}

void CChartFileReader::Fail(CFileException::Cause cause) const
{
    throw CFileException(cause, m_file.GetFilePath());
}

std::string FixedFieldText(const char* field, std::size_t size)
{
    // A field filled to its last byte needs no zero: strnlen stops at size.
    return std::string(field, strnlen(field, size));
}
