#include "FileCombiner.h"

#include "AtomicFile.h"
#include "DirInfo.h"
#include "FileNumbers.h"
#include "FileString.h"
#include "Path.h"
#include "ShellFolders.h"

#include <bzlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace {

constexpr std::int32_t kFormatMark = 1;
constexpr std::int32_t kEntryMark = 1;
constexpr std::int32_t kEndMark = 0;
constexpr unsigned kChunkBytes = 64 * 1024;
// No sub-folder or file name of a real package comes near this.
constexpr std::int32_t kMaxNameBytes = 4096;

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Owns a bzip2 stream for one file and ends it however the file ends.
class BzStream {
public:
    explicit BzStream(bool compress) : m_compress(compress)
    {
        m_ok = (compress ? BZ2_bzCompressInit(&m_stream, 9, 0, 0) : BZ2_bzDecompressInit(&m_stream, 0, 0)) == BZ_OK;
    }
    ~BzStream()
    {
        if (m_ok)
            m_compress ? BZ2_bzCompressEnd(&m_stream) : BZ2_bzDecompressEnd(&m_stream);
    }
    BzStream(const BzStream&) = delete;
    BzStream& operator=(const BzStream&) = delete;

    bool IsReady() const { return m_ok; }
    bz_stream* operator->() { return &m_stream; }
    bz_stream* Get() { return &m_stream; }

private:
    bz_stream m_stream{};
    bool m_compress;
    bool m_ok;
};

// Compresses up to limitBytes of the source into the package; returns the
// bytes read and adds the bytes written to packedBytes.
std::uint64_t CompressInto(CFile& source, std::uint64_t limitBytes, CFile& package, std::uint64_t& packedBytes)
{
    BzStream stream(true);
    if (!stream.IsReady())
        throw CFileException(CFileException::genericException, source.GetFilePath(), ENOMEM);
    std::vector<char> in(kChunkBytes), out(kChunkBytes);
    std::uint64_t readBytes = 0;
    int action = BZ_RUN;
    int result;
    do {
        if (action == BZ_RUN && stream->avail_in == 0) {
            const auto want = static_cast<unsigned>(std::min<std::uint64_t>(kChunkBytes, limitBytes - readBytes));
            const unsigned got = want ? source.Read(in.data(), want) : 0;
            readBytes += got;
            stream->next_in = in.data();
            stream->avail_in = got;
            if (got == 0)
                action = BZ_FINISH;
        }
        stream->next_out = out.data();
        stream->avail_out = kChunkBytes;
        result = BZ2_bzCompress(stream.Get(), action);
        if (result != BZ_RUN_OK && result != BZ_FINISH_OK && result != BZ_STREAM_END)
            throw CFileException(CFileException::genericException, source.GetFilePath());
        const unsigned produced = kChunkBytes - stream->avail_out;
        package.Write(out.data(), produced);
        packedBytes += produced;
    } while (result != BZ_STREAM_END);
    return readBytes;
}

// A relative path taken from a package is written only when it stays below
// the destination: no absolute path, no drive, no ".." and a file name.
bool IsSafeRelativePath(const std::string& path)
{
    if (path.empty() || path.front() == '\\' || path.front() == '/')
        return false;
    if (path.size() >= 2 && path[1] == ':')
        return false;
    size_t start = 0;
    while (true) {
        const size_t end = path.find_first_of("\\/", start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string::npos)
            return !part.empty() && part != ".";
        start = end + 1;
    }
}

bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& base)
{
    std::error_code error;
    const auto realFolder = std::filesystem::canonical(folder, error);
    if (error)
        return false;
    const auto realBase = std::filesystem::canonical(base, error);
    if (error)
        return false;
    return std::mismatch(realBase.begin(), realBase.end(), realFolder.begin(), realFolder.end()).first == realBase.end();
}

// The folder itself when it exists, else its nearest ancestor that does.
std::filesystem::path NearestExisting(std::filesystem::path folder)
{
    std::error_code error;
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

// False when the file could not be written.
bool WriteAll(CFile& out, const char* bytes, unsigned count)
{
    try {
        out.Write(bytes, count);
        return true;
    } catch (const CFileException&) {
        return false;
    }
}

// Unpacks one entry's packed bytes from the package into out, never past the
// stated size. False when out could not be written; problem names a stream
// that does not hold.
bool DecompressEntry(CFile& file, std::uint64_t packedOffset, std::uint32_t packedBytes, std::uint32_t unpackedBytes,
                     CFile& out, std::string& problem)
{
    BzStream stream(false);
    std::vector<char> in(kChunkBytes), buffer(kChunkBytes);
    std::uint32_t packedLeft = packedBytes;
    std::uint64_t unpacked = 0;
    file.Seek(static_cast<std::int64_t>(packedOffset), CFile::begin);
    while (stream.IsReady()) {
        if (stream->avail_in == 0 && packedLeft > 0) {
            const unsigned got = file.Read(in.data(), std::min(kChunkBytes, packedLeft));
            if (got == 0)
                break;
            packedLeft -= got;
            stream->next_in = in.data();
            stream->avail_in = got;
        }
        stream->next_out = buffer.data();
        stream->avail_out = kChunkBytes;
        const int result = BZ2_bzDecompress(stream.Get());
        const unsigned produced = kChunkBytes - stream->avail_out;
        unpacked += produced;
        if (result != BZ_OK && result != BZ_STREAM_END) {
            problem = "its packed bytes are damaged";
            return true;
        }
        if (unpacked > unpackedBytes) {
            problem = "it unpacks to more than its stated size";
            return true;
        }
        if (!WriteAll(out, buffer.data(), produced))
            return false;
        if (result == BZ_STREAM_END) {
            if (unpacked != unpackedBytes)
                problem = "it unpacks to less than its stated size";
            else if (packedLeft > 0 || stream->avail_in > 0)
                problem = "its packed bytes go on after the stream";
            return true;
        }
        if (produced == 0 && stream->avail_in == 0 && packedLeft == 0)
            break;
    }
    problem = stream.IsReady() ? "its packed bytes end inside the stream" : "no memory to unpack it";
    return true;
}

} // namespace

struct CFileCombiner::SEntry {
    std::string relativePath;     // sub-folder + name, as stored
    std::uint32_t unpackedBytes;
    std::uint32_t packedBytes;
    std::uint64_t packedOffset;
};

void CFileCombiner::AddSkipName(const std::string& name)
{
    m_skipNames.push_back(Lower(name));
}

void CFileCombiner::AddRename(const std::string& from, const std::string& to)
{
    m_renameSources.push_back(Lower(from));
    m_renameTargets.push_back(to);
}

void CFileCombiner::CombineFolder(const std::string& sourceFolder, const std::string& packagePath)
{
    // Backups copy Pilots.DAT with its passwords: the owner alone reads them.
    // The package is written beside the one it replaces, which stays the
    // pilot's backup until the new one is whole.
    CAtomicFile package(packagePath, CFile::modeWrite | CFile::modeOwnerOnly);
    CombineFolder(sourceFolder, package);
    package.Commit();
}

void CFileCombiner::CombineFolder(const std::string& sourceFolder, CFile& package)
{
    WriteFileUInt32(package, kFormatMark);

    const CDirInfo tree(sourceFolder, "*.*", "");
    // A package without the files of a folder that could not be read would
    // pass for the whole tree.
    int unreadableError = 0;
    const std::string unreadable = tree.GetUnreadablePath(unreadableError);
    if (!unreadable.empty())
        throw CFileException(CFileException::accessDenied, unreadable, unreadableError);
    std::uint64_t totalBytes = 0;
    std::uint64_t doneBytes = 0;
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string name, subFolder;
        std::uint64_t sizeBytes;
        tree.GetItem(i, name, subFolder, sizeBytes);
        totalBytes += sizeBytes;
    }
    if (m_progress && !m_progress(0, totalBytes))
        throw CWorkCancelled();
    for (int i = 0; i < tree.GetItemCount(); ++i) {
        std::string name, subFolder;
        std::uint64_t sizeBytes;
        tree.GetItem(i, name, subFolder, sizeBytes);
        doneBytes += sizeBytes;
        if (name.empty())
            continue;
        const std::string lower = Lower(name);
        if (std::find(m_skipNames.begin(), m_skipNames.end(), lower) != m_skipNames.end())
            continue;
        std::string storedName = name;
        for (size_t r = 0; r < m_renameSources.size(); ++r)
            if (m_renameSources[r] == lower)
                storedName = m_renameTargets[r];

        const std::string sourcePath = tree.GetItemDiskPath(i);
        if (sizeBytes > UINT32_MAX)
            throw CFileException(CFileException::genericException, sourcePath, EFBIG);
        CFile source(sourcePath, CFile::modeRead | CFile::typeBinary | CFile::modeDiskPath);

        WriteFileUInt32(package, kEntryMark);
        WriteFileString(package, subFolder);
        WriteFileString(package, storedName);
        // The sizes go in once the stream is written: the file may have
        // shrunk since the snapshot, and the entry must state what it holds.
        const std::uint64_t sizesAt = package.GetPosition();
        WriteFileUInt32(package, 0);
        WriteFileUInt32(package, 0);
        std::uint64_t packedBytes = 0;
        const std::uint64_t readBytes = CompressInto(source, sizeBytes, package, packedBytes);
        if (packedBytes > INT32_MAX)
            throw CFileException(CFileException::genericException, sourcePath, EFBIG);
        package.Seek(static_cast<std::int64_t>(sizesAt), CFile::begin);
        WriteFileUInt32(package, static_cast<std::uint32_t>(readBytes));
        WriteFileUInt32(package, static_cast<std::uint32_t>(packedBytes));
        package.SeekToEnd();
        if (m_progress && !m_progress(doneBytes, totalBytes))
            throw CWorkCancelled();
    }
    WriteFileUInt32(package, kEndMark);
}

void CFileCombiner::Fail(const std::string& problem)
{
    if (m_strError.empty())
        m_strError = problem;
}

bool CFileCombiner::ReadEntries(CFile& file, std::vector<SEntry>& entries)
{
    const std::uint64_t fileBytes = file.GetLength();
    std::uint32_t mark;
    if (!ReadFileUInt32(file, mark)) {
        Fail("the package has no format mark");
        return false;
    }
    while (true) {
        if (!ReadFileUInt32(file, mark)) {
            Fail("the package ends without its end mark");
            return false;
        }
        if (static_cast<std::int32_t>(mark) == kEndMark)
            return true;

        const std::string where = "entry " + std::to_string(entries.size() + 1);
        std::string subFolder, name;
        for (std::string* text : {&subFolder, &name}) {
            std::uint32_t length;
            if (!ReadFileUInt32(file, length) || length > kMaxNameBytes) {
                Fail(where + ": a name is cut short or too long");
                return false;
            }
            file.Seek(-4, CFile::current);
            if (!ReadFileString(file, *text)) {
                Fail(where + ": a name runs past the end of the package");
                return false;
            }
        }
        SEntry entry{subFolder + name, 0, 0, 0};
        if (!IsSafeRelativePath(entry.relativePath)) {
            Fail(where + ": \"" + entry.relativePath + "\" is not a name inside the destination folder");
            return false;
        }
        if (!ReadFileUInt32(file, entry.unpackedBytes) || !ReadFileUInt32(file, entry.packedBytes)) {
            Fail(where + " (\"" + entry.relativePath + "\"): its sizes are cut short");
            return false;
        }
        entry.packedOffset = file.GetPosition();
        if (static_cast<std::int32_t>(entry.packedBytes) < 0 || entry.packedBytes > fileBytes - entry.packedOffset) {
            Fail(where + " (\"" + entry.relativePath + "\"): its packed bytes run past the end of the package");
            return false;
        }
        file.Seek(entry.packedBytes, CFile::current);
        entries.push_back(entry);
    }
}

bool CFileCombiner::UnpackEntry(CFile& file, const SEntry& entry, const std::string& destinationFolder)
{
    // Folders already there are matched without regard to case, as the
    // packages' makers see them.
    const std::string target = NativePath(JoinPath(NativePath(destinationFolder), entry.relativePath));
    const std::string folder = std::filesystem::path(target).parent_path().string();
    const std::string quoted = "\"" + entry.relativePath + "\"";
    // A linked folder on the way could lead the file out of the destination:
    // looked at before any folder is made through it, and again once made.
    if (!IsInside(NearestExisting(folder), NativePath(destinationFolder))) {
        Fail(quoted + ": its folder lies outside the destination folder");
        return false;
    }
    if (!CreateFolderWithParents(folder)) {
        Fail(quoted + ": its folder cannot be created");
        return false;
    }
    if (!IsInside(folder, NativePath(destinationFolder))) {
        Fail(quoted + ": its folder lies outside the destination folder");
        return false;
    }

    // The file is written beside its final name and renamed over it only when
    // complete, so a bad entry never leaves a cut or undefined file behind.
    // The package keeps no modes and a backup holds the pilots' passwords:
    // what it unpacks is for the owner alone.
    CAtomicFile out;
    if (!out.Open(target, CFile::modeWrite | CFile::modeOwnerOnly | CFile::modeDiskPath)) {
        Fail(quoted + ": cannot be written");
        return false;
    }
    std::string problem;
    bool written = DecompressEntry(file, entry.packedOffset, entry.packedBytes, entry.unpackedBytes, out, problem);
    if (problem.empty() && written) {
        try {
            out.Commit();
            return true;
        } catch (const CFileException&) {
        }
    }
    out.Discard();
    Fail(quoted + (problem.empty() ? ": cannot be written" : ": " + problem));
    return false;
}

bool CFileCombiner::ExtractPackage(CFile& file, const std::string& destinationFolder)
{
    m_strError.clear();
    // Read the whole structure first, so a bad package writes nothing.
    std::vector<SEntry> entries;
    if (!ReadEntries(file, entries))
        return false;
    const std::uint64_t endOfPackage = file.GetPosition();

    if (!CreateFolderWithParents(destinationFolder)) {
        Fail("the destination folder cannot be created");
        return false;
    }
    bool allWritten = true;
    std::uint64_t totalBytes = 0;
    std::uint64_t doneBytes = 0;
    for (const SEntry& entry : entries)
        totalBytes += entry.unpackedBytes;
    const auto goOn = [&] {
        if (!m_progress || m_progress(doneBytes, totalBytes))
            return true;
        Fail("stopped before it was done");
        return false;
    };
    if (!goOn())
        return false;
    for (const SEntry& entry : entries) {
        allWritten = UnpackEntry(file, entry, destinationFolder) && allWritten;
        doneBytes += entry.unpackedBytes;
        if (!goOn())
            return false;
    }
    file.Seek(static_cast<std::int64_t>(endOfPackage), CFile::begin);
    return allWritten;
}

bool CFileCombiner::ExtractPackageFile(const std::string& packagePath, const std::string& destinationFolder)
{
    CFile file(packagePath, CFile::modeRead | CFile::typeBinary);
    return ExtractPackage(file, destinationFolder);
}
