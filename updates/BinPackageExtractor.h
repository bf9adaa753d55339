#pragma once
// Unpacks a downloaded ".bin" data package into one folder.
//
// Layout (32-bit little-endian signed integers): the 106-byte data-file
// header (version 2); entries while the position is before the last 112
// bytes, which are a trailer nobody reads. An entry is {method, flag, name
// length L, L name bytes, data}. Method 1: chunks {S, S bytes of one zlib
// stream}; method 2: chunks {S, codec byte, S bytes} with codec 0 stored,
// 1 zlib, 2 bzip2; both end at the first S of 0 or less. Any other method
// that is not negative makes an empty file. A chunk and its unpacked bytes
// hold at most 2,000,000 bytes each.
//
// The whole package unpacks to a bounded size (see kMaxUnpackRatio).
// Entry names are plain file names: one with a folder part, "..", or an
// absolute form is refused with the whole package, so nothing is ever
// written outside the target folder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CAtomicFile;
class CFile;

class CBinPackageExtractor {
public:
    static constexpr std::int32_t kMaxChunkBytes = 2000000;
    static constexpr std::int64_t kTrailerBytes = 112;
    static constexpr std::int32_t kMaxNameBytes = 255;
    // A zlib chunk can unpack to a thousand times its size: a package may
    // unpack to at most this many times its own size, and at least to
    // kMinUnpackLimitBytes, so a crafted one cannot fill the disk.
    static constexpr std::int64_t kMaxUnpackRatio = 100;
    static constexpr std::int64_t kMinUnpackLimitBytes = std::int64_t{16} << 20;

    // targetFolder: the folder the entries are written to (created by the caller).
    explicit CBinPackageExtractor(std::string targetFolder);

    // Unpacks the package and answers the bytes written. Throws
    // CFileException when the package is missing, has no version-2 header or
    // a file cannot be written, CExtractBINException when an entry is bad.
    // The entries are written under temporary names and put in place
    // together once the whole package has been read, so a failure (or a kill)
    // leaves none of them under its name; only a failure while putting them
    // in place leaves some, which GetWrittenFiles names.
    std::int64_t Extract(const std::string& packagePath);
    // The bytes the package unpacks to, read through without writing a
    // file (how much room an extraction needs); throws as Extract.
    static std::int64_t MeasureUnpacked(const std::string& packagePath);
    // The Linux paths of the files this extraction put in place.
    const std::vector<std::string>& GetWrittenFiles() const { return m_written; }

    static bool IsPlainFileName(const std::string& name);

private:
    // Writes one entry to a sealed temporary file added to entries (only
    // counts it when measuring); answers its bytes.
    std::int64_t ExtractEntry(CFile& package, std::vector<std::unique_ptr<CAtomicFile>>& entries);
    // Appends the chunks of one entry to out (null: counts them only);
    // codecByte says whether each chunk carries its codec (method 2) or is
    // zlib (method 1).
    void CopyChunks(CFile& package, CFile* out, bool codecByte);
    std::int64_t BytesLeft(const CFile& package) const;
    // Counts bytes about to be written; throws CExtractBINException past the limit.
    void CountUnpacked(std::int64_t bytes);

    std::string m_strTarget;
    bool m_bMeasureOnly = false;
    std::vector<std::string> m_written;
    std::int64_t m_nUnpacked = 0;
    std::int64_t m_nUnpackLimit = 0;
    std::vector<unsigned char> m_packed;
    std::vector<unsigned char> m_unpacked;
};
