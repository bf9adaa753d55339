#include "BinPackageExtractor.h"

#include "AtomicFile.h"
#include "ExtractBINException.h"
#include "FileNumbers.h"
#include "Path.h"
#include "SecureFile.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace {

// A field cut short by the end of the file reads as -1.
std::int32_t ReadInt32(CFile& file)
{
    std::int32_t value = -1;
    ReadFileInt32(file, value);
    return value;
}

enum Codec { kStored = 0, kZlib = 1, kBzip2 = 2 };

} // namespace

CBinPackageExtractor::CBinPackageExtractor(std::string targetFolder) : m_strTarget(std::move(targetFolder)) {}

bool CBinPackageExtractor::IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            return false;
    }
    return true;
}

std::int64_t CBinPackageExtractor::BytesLeft(const CFile& package) const
{
    return static_cast<std::int64_t>(package.GetLength()) - static_cast<std::int64_t>(package.GetPosition());
}

std::int64_t CBinPackageExtractor::Extract(const std::string& packagePath)
{
    CSecureFile package;
    package.OpenDataFile(packagePath, 1, CFile::modeRead);
    package.SeekData(0);
    m_nUnpacked = 0;
    m_nUnpackLimit = std::max(kMinUnpackLimitBytes, static_cast<std::int64_t>(package.GetLength()) * kMaxUnpackRatio);
    const std::int64_t entriesEnd = static_cast<std::int64_t>(package.GetLength()) - kTrailerBytes;
    std::int64_t total = 0;
    // Every entry waits under a temporary name until the whole package has
    // been read: a bad entry or a kill half-way leaves no file under a final
    // name that the pending check or the install would take.
    std::vector<std::unique_ptr<CAtomicFile>> entries;
    while (static_cast<std::int64_t>(package.GetPosition()) < entriesEnd)
        total += ExtractEntry(package, entries);
    for (const auto& entry : entries) {
        entry->Commit();
        m_written.push_back(entry->GetTargetPath());
    }
    return total;
}

std::int64_t CBinPackageExtractor::MeasureUnpacked(const std::string& packagePath)
{
    CBinPackageExtractor measure({});
    measure.m_bMeasureOnly = true;
    return measure.Extract(packagePath);
}

std::int64_t CBinPackageExtractor::ExtractEntry(CFile& package, std::vector<std::unique_ptr<CAtomicFile>>& entries)
{
    const std::int32_t method = ReadInt32(package);
    if (method < 0)
        throw CExtractBINException("bad entry method");
    ReadInt32(package);   // the entry flag, which nothing uses
    const std::int32_t nameLength = ReadInt32(package);
    if (nameLength < 0 || nameLength > kMaxNameBytes || nameLength > BytesLeft(package))
        throw CExtractBINException("bad entry name length");
    std::string name(static_cast<std::size_t>(nameLength), '\0');
    if (package.Read(name.data(), static_cast<unsigned>(nameLength)) != static_cast<unsigned>(nameLength))
        throw CExtractBINException("entry name cut short");
    if (!IsPlainFileName(name))
        throw CExtractBINException("entry name leaves the target folder: " + name);

    std::unique_ptr<CAtomicFile> out;
    if (!m_bMeasureOnly)
        out = std::make_unique<CAtomicFile>(NativePath(m_strTarget) + "/" + name, CFile::modeWrite | CFile::modeDiskPath);
    const std::int64_t before = m_nUnpacked;
    if (method == 1 || method == 2)
        CopyChunks(package, out.get(), method == 2);
    if (out) {
        out->Seal();
        entries.push_back(std::move(out));
    }
    return m_nUnpacked - before;
}

void CBinPackageExtractor::CountUnpacked(std::int64_t bytes)
{
    m_nUnpacked += bytes;
    if (m_nUnpacked > m_nUnpackLimit)
        throw CExtractBINException("the package unpacks to more than " + std::to_string(m_nUnpackLimit) +
                                   " bytes, " + std::to_string(kMaxUnpackRatio) + " times its own size");
}

void CBinPackageExtractor::CopyChunks(CFile& package, CFile* out, bool codecByte)
{
    m_packed.resize(kMaxChunkBytes);
    m_unpacked.resize(kMaxChunkBytes);
    std::int32_t size = ReadInt32(package);
    if (size < 0)
        throw CExtractBINException("bad first chunk size");
    while (size > 0) {
        int codec = kZlib;
        if (codecByte) {
            unsigned char byte = 0;
            codec = package.Read(&byte, 1) == 1 ? byte : -1;
            if (codec < kStored || codec > kBzip2)
                throw CExtractBINException("bad chunk codec " + std::to_string(codec));
        }
        if (size > kMaxChunkBytes || size > BytesLeft(package))
            throw CExtractBINException("chunk larger than the package allows");
        if (package.Read(m_packed.data(), static_cast<unsigned>(size)) != static_cast<unsigned>(size))
            throw CExtractBINException("chunk cut short");
        if (codec == kStored) {
            CountUnpacked(size);
            if (out)
                out->Write(m_packed.data(), static_cast<unsigned>(size));
        } else if (codec == kZlib) {
            uLongf unpacked = kMaxChunkBytes;
            if (uncompress(m_unpacked.data(), &unpacked, m_packed.data(), static_cast<uLong>(size)) != Z_OK)
                throw CExtractBINException("zlib chunk does not unpack");
            CountUnpacked(static_cast<std::int64_t>(unpacked));
            if (out)
                out->Write(m_unpacked.data(), static_cast<unsigned>(unpacked));
        } else {
            unsigned int unpacked = kMaxChunkBytes;
            if (BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(m_unpacked.data()), &unpacked,
                                           reinterpret_cast<char*>(m_packed.data()), static_cast<unsigned>(size), 0,
                                           0) != BZ_OK)
                throw CExtractBINException("bzip2 chunk does not unpack");
            CountUnpacked(unpacked);
            if (out)
                out->Write(m_unpacked.data(), unpacked);
        }
        size = ReadInt32(package);
    }
}
