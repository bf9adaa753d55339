/*
 * Builds data files and packages as byte strings in memory. The two chunk methods pack and frame
 * their chunks and end in AddRawEntry, which appends to one growing string; GetBytes puts the
 * header before it and the trailer after it without changing either. Methods and codecs are
 * written unchecked, so tests can make broken packages on purpose.
 */
#include "BinPackageWriter.h"

#include <bzlib.h>
#include <zlib.h>

#include <stdexcept>

namespace {

// Five integers take 20 bytes, the name at most 10 more, and zeros fill the rest up to 106, the
// length that the second field states.
std::string Header(std::int32_t version, std::int32_t fileId, std::int32_t cycle, std::int32_t revision,
                   const std::string& name)
{
    std::string header = CBinPackageWriter::Int32(version) + CBinPackageWriter::Int32(106) +
                         CBinPackageWriter::Int32(fileId) + CBinPackageWriter::Int32(cycle) +
                         CBinPackageWriter::Int32(revision);
    header += name.substr(0, 10);
    header.resize(106, '\0');
    return header;
}

std::string EntryHead(std::int32_t method, const std::string& name)
{
    return CBinPackageWriter::Int32(method) + CBinPackageWriter::Int32(0) +
           CBinPackageWriter::Int32(static_cast<std::int32_t>(name.size())) + name;
}

} // namespace

std::string MakeDataFile(std::int32_t fileId, std::int32_t cycle, std::int32_t revision, const std::string& payload,
                         const std::string& name)
{
    return Header(2, fileId, cycle, revision, name) + payload;
}

CBinPackageWriter::CBinPackageWriter(std::int32_t fileId, std::int32_t version)
    : m_header(Header(version, fileId, 0, 0, "package"))
{
}

std::string CBinPackageWriter::Int32(std::int32_t value)
{
    // Going through unsigned gives negative values defined bits: -5 becomes FB FF FF FF, lowest
    // byte first.
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8 & 0xFF), static_cast<char>(bits >> 16 & 0xFF),
            static_cast<char>(bits >> 24 & 0xFF)};
}

std::string CBinPackageWriter::Zlib(const std::string& bytes)
{
    // The size goes in as the buffer's capacity and comes back as the packed length, to which the
    // string is then cut.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK)
        throw std::runtime_error("zlib compress failed");
    packed.resize(size);
    return packed;
}

std::string CBinPackageWriter::Bzip2(const std::string& bytes)
{
    // Leaves room for data that grow when packed: 2,000,001 bytes get a buffer of 2,020,601.
    unsigned int size = static_cast<unsigned>(bytes.size() + bytes.size() / 100 + 600);
    std::string packed(size, '\0');
    // The bzip2 call takes a non-const source pointer, hence the copy.
    std::string source = bytes;
    if (BZ2_bzBuffToBuffCompress(packed.data(), &size, source.data(), static_cast<unsigned>(source.size()), 9, 0, 0) !=
        BZ_OK)
        throw std::runtime_error("bzip2 compress failed");
    packed.resize(size);
    return packed;
}

void CBinPackageWriter::AddZlibEntry(const std::string& name, const std::vector<std::string>& chunks)
{
    std::string data;
    for (const std::string& chunk : chunks) {
        const std::string packed = Zlib(chunk);
        data += Int32(static_cast<std::int32_t>(packed.size())) + packed;
    }
    // A chunk size of zero ends the entry's data.
    AddRawEntry(1, name, data + Int32(0));
}

void CBinPackageWriter::AddChunkEntry(const std::string& name, const std::vector<SBinChunk>& chunks)
{
    std::string data;
    for (const SBinChunk& chunk : chunks) {
        // The size written counts the packed bytes without the codec byte: {0, "ok"} becomes 02 00
        // 00 00, 00, "ok".
        const std::string packed = chunk.codec == 1 ? Zlib(chunk.bytes) : chunk.codec == 2 ? Bzip2(chunk.bytes) : chunk.bytes;
        data += Int32(static_cast<std::int32_t>(packed.size())) + static_cast<char>(chunk.codec) + packed;
    }
    AddRawEntry(2, name, data + Int32(0));
}

void CBinPackageWriter::AddRawEntry(std::int32_t method, const std::string& name, const std::string& data)
{
    m_entries += EntryHead(method, name) + data;
}

std::string CBinPackageWriter::GetBytes() const
{
    return m_header + m_entries + std::string(112, 'T');
}
