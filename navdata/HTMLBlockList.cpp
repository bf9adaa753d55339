#include "HTMLBlockList.h"

#include "ByteOrder.h"
#include "DataFileLog.h"
#include "File.h"
#include "HTMLBlock.h"

#include <bzlib.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Reads little-endian fields from the file's bytes; every length is checked
// against the bytes left before it is used.
class CBlockReader {
public:
    explicit CBlockReader(const std::vector<unsigned char>& bytes) : m_bytes(bytes) {}

    size_t Left() const { return m_bytes.size() - m_pos; }

    bool Int(std::int32_t& value)
    {
        if (Left() < 4)
            return false;
        const unsigned char* p = m_bytes.data() + m_pos;
        value = GetInt32(p);
        m_pos += 4;
        return true;
    }

    // The file-string form: length n, n bytes and a zero byte.
    bool String(std::string& text)
    {
        std::int32_t length = 0;
        if (!Int(length) || length < 0 || size_t(length) + 1 > Left())
            return false;
        const char* chars = reinterpret_cast<const char*>(m_bytes.data() + m_pos);
        text.assign(chars, strnlen(chars, size_t(length)));
        m_pos += size_t(length) + 1;
        return true;
    }

    const unsigned char* Take(size_t count)
    {
        if (count > Left())
            return nullptr;
        const unsigned char* start = m_bytes.data() + m_pos;
        m_pos += count;
        return start;
    }

private:
    const std::vector<unsigned char>& m_bytes;
    size_t m_pos = 0;
};

// Version, name length, the name's zero byte, both sizes.
constexpr size_t kMinBlockBytes = 4 + 4 + 1 + 4 + 4;

// Decompresses one block into exactly the size it declares; a stream that
// gives more or fewer bytes is damaged.
bool Unpack(const unsigned char* packed, std::int32_t packedBytes, std::int32_t plainBytes, std::vector<char>& plain)
{
    // Room for a few bytes more, so an overlong stream is seen as such.
    plain.resize(size_t(plainBytes) + 10);
    unsigned produced = static_cast<unsigned>(plain.size());
    const int result = BZ2_bzBuffToBuffDecompress(plain.data(), &produced,
                                                   const_cast<char*>(reinterpret_cast<const char*>(packed)),
                                                   static_cast<unsigned>(packedBytes), 0, 0);
    if (result != BZ_OK || produced != static_cast<unsigned>(plainBytes))
        return false;
    plain.resize(produced);
    return true;
}

// Reads the blocks into list; the text of the first problem otherwise.
std::string ReadBlocks(const std::vector<unsigned char>& bytes, CCoreList& list)
{
    CBlockReader in(bytes);
    std::int32_t version = 0, count = 0;
    if (!in.Int(version) || !in.Int(count))
        return "shorter than its header";
    if (count < 0 || size_t(count) > in.Left() / kMinBlockBytes)
        return "block count " + std::to_string(count) + " does not fit the file";

    long long total = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::string which = "block " + std::to_string(i) + ": ";
        std::string name;
        std::int32_t plainBytes = 0, packedBytes = 0;
        if (!in.Int(version) || !in.String(name) || !in.Int(plainBytes) || !in.Int(packedBytes))
            return which + "runs past the end of the file";
        total += plainBytes;
        if (plainBytes < 0 || plainBytes > CHTMLBlockList::kMaxBlockBytes || total > CHTMLBlockList::kMaxTotalBytes)
            return which + "unpacked size " + std::to_string(plainBytes) + " out of range";
        const unsigned char* packed = packedBytes < 0 ? nullptr : in.Take(size_t(packedBytes));
        if (!packed)
            return which + "packed size " + std::to_string(packedBytes) + " does not fit the file";
        std::vector<char> plain;
        if (!Unpack(packed, packedBytes, plainBytes, plain))
            return which + "data do not unpack to " + std::to_string(plainBytes) + " bytes";
        auto block = std::make_unique<CHTMLBlock>();
        block->SetData(std::move(name), std::move(plain));
        list.Add(block.release());
    }
    return {};
}

} // namespace

bool CHTMLBlockList::Load(const std::string& folder)
{
    const std::string path = folder + kFileName;
    std::vector<unsigned char> bytes;
    {
        CFile file(path, CFile::modeRead | CFile::shareDenyNone);
        const std::uint64_t length = file.GetLength();
        if (length > std::uint64_t(kMaxTotalBytes)) {
            LogBadDataFile(path, "too large for HTML blocks");
            return false;
        }
        bytes.resize(size_t(length));
        if (file.Read(bytes.data(), static_cast<unsigned>(length)) != length) {
            LogBadDataFile(path, "ends before its length");
            return false;
        }
    }

    CCoreList read;
    const std::string problem = ReadBlocks(bytes, read);
    if (!problem.empty()) {
        read.DeleteAll();
        LogBadDataFile(path, problem);
        return false;
    }
    for (int i = 0; i < read.GetSize(); ++i)
        Add(read.GetAt(i));
    return true;
}

const char* CHTMLBlockList::GetBlockText(const std::string& name) const
{
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (int i = 0; i < GetSize(); ++i) {
        const auto* block = static_cast<const CHTMLBlock*>(GetAt(i));
        if (block->GetName() == lower)
            return block->GetText();
    }
    return nullptr;
}
