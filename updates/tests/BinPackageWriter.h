#pragma once
// Writes the fixtures of the download tests: data files with their 106-byte
// header, and ".bin" packages of entries packed stored, with zlib or with
// bzip2, as the maker's packager writes them.

#include <cstdint>
#include <string>
#include <vector>

// A data file: the version-2 header with the three ids and the name, then payload.
std::string MakeDataFile(std::int32_t fileId, std::int32_t cycle, std::int32_t revision, const std::string& payload,
                         const std::string& name = "2026:12:31");

struct SBinChunk {
    int codec;   // 0 stored, 1 zlib, 2 bzip2; anything else is written as it stands
    std::string bytes;   // unpacked
};

class CBinPackageWriter {
public:
    // The package's own header carries the item's id as its file id.
    explicit CBinPackageWriter(std::int32_t fileId, std::int32_t version = 2);

    // Method 1: every chunk one zlib stream.
    void AddZlibEntry(const std::string& name, const std::vector<std::string>& chunks);
    // Method 2: every chunk with its codec byte.
    void AddChunkEntry(const std::string& name, const std::vector<SBinChunk>& chunks);
    // An entry of any method whose data are given as they stand.
    void AddRawEntry(std::int32_t method, const std::string& name, const std::string& data);

    // Header, entries and the 112-byte trailer.
    std::string GetBytes() const;

    static std::string Int32(std::int32_t value);
    static std::string Zlib(const std::string& bytes);
    static std::string Bzip2(const std::string& bytes);

private:
    std::string m_header;
    std::string m_entries;
};
