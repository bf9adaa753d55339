#include "SubscribeList.h"

#include "DataFileLog.h"
#include "FileMaster.h"
#include "MemoryFile.h"
#include "Path.h"
#include "SubRecord.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// The catalogue never exceeds what a packed memory file holds.
constexpr std::int32_t kCatalogueBytes = CMemoryFile::kPackedLimit;

// Reads the catalogue's records and notices the first one that runs past the
// data; every later read then fails too.
class CCatalogueReader {
public:
    explicit CCatalogueReader(CMemoryFile& file) : m_file(file) {}

    bool Int(std::int32_t& value)
    {
        value = 0;
        const std::int32_t before = m_file.GetCursor();
        m_file.ReadInt(value);
        return Advanced(before, 4);
    }

    bool Text(std::string& text)
    {
        text.clear();
        std::int32_t length = 0;
        if (!Int(length) || length < 0 || length > kCatalogueBytes)
            return m_ok = false;
        if (length == 0)
            return true;
        std::vector<char> chars(static_cast<size_t>(length));
        const std::int32_t before = m_file.GetCursor();
        m_file.Read(chars.data(), length);
        if (!Advanced(before, length))
            return false;
        text.assign(chars.data(), strnlen(chars.data(), chars.size()));
        return true;
    }

    // A count of records that each take at least minBytes.
    bool Count(std::int32_t& count, std::int32_t minBytes)
    {
        return Int(count) && (m_ok = count >= 0 && count <= kCatalogueBytes / minBytes);
    }

private:
    bool Advanced(std::int32_t before, std::int32_t count)
    {
        return m_ok = m_ok && m_file.GetCursor() - before == count;
    }

    CMemoryFile& m_file;
    bool m_ok = true;
};

// Four numbers and three texts; a data-file record is never shorter.
constexpr std::int32_t kMinFileRecordBytes = 7 * 4;
// Seven numbers, a text and the id count.
constexpr std::int32_t kMinSubscriptionBytes = 9 * 4;

bool ReadFileMaster(CCatalogueReader& in, CFileMaster& file)
{
    return in.Int(file.m_nFileId) && in.Int(file.m_nFileType) && in.Int(file.m_nPriority) &&
           in.Int(file.m_nNumber4) && in.Text(file.m_strInstallFolder) && in.Text(file.m_strName) &&
           in.Text(file.m_strFileName);
}

bool ReadSubRecord(CCatalogueReader& in, CSubRecord& record)
{
    // In the file the four numbers come before the name.
    std::int32_t idCount = 0;
    if (!(in.Int(record.m_nSubscriptionId) && in.Int(record.m_nNumber2) && in.Int(record.m_nNumber3) &&
          in.Int(record.m_nProductNumber) && in.Int(record.m_nFlags) && in.Int(record.m_nExclusion) &&
          in.Int(record.m_nType) && in.Text(record.m_strName) && in.Count(idCount, 4)))
        return false;
    for (std::int32_t i = 0; i < idCount; ++i) {
        std::int32_t id = 0;
        if (!in.Int(id))
            return false;
        record.m_fileIds.push_back(static_cast<std::uint32_t>(id));
    }
    return true;
}

} // namespace

CSubscribeList::~CSubscribeList()
{
    Clear();
}

void CSubscribeList::Clear()
{
    DeleteAll();
    m_dataFiles.DeleteAll();
}

bool CSubscribeList::Load(const std::string& path)
{
    Clear();
    CMemoryFile file(kCatalogueBytes);
    if (!file.Load(path)) {
        if (std::filesystem::exists(NativePath(path)))
            LogBadDataFile(path, "the catalogue fails its checks");
        return false;
    }

    CCatalogueReader in(file);
    std::int32_t ignored = 0, count = 0;
    bool ok = in.Int(ignored) && in.Count(count, kMinFileRecordBytes);
    for (std::int32_t i = 0; ok && i < count; ++i) {
        auto record = std::make_unique<CFileMaster>();
        ok = ReadFileMaster(in, *record);
        if (ok)
            m_dataFiles.Add(record.release());
    }
    ok = ok && in.Count(count, kMinSubscriptionBytes);
    for (std::int32_t i = 0; ok && i < count; ++i) {
        auto record = std::make_unique<CSubRecord>();
        ok = ReadSubRecord(in, *record);
        if (ok)
            Add(record.release());
    }
    if (!ok) {
        Clear();
        LogBadDataFile(path, "the catalogue's records run past its data");
    }
    return ok;
}

CSubRecord* CSubscribeList::FindSubscription(std::int32_t subscriptionId) const
{
    for (int i = 0; i < GetSize(); ++i) {
        auto* record = static_cast<CSubRecord*>(GetAt(i));
        if (record->m_nSubscriptionId == subscriptionId)
            return record;
    }
    return nullptr;
}

CFileMaster* CSubscribeList::FindFileMaster(std::int32_t fileId) const
{
    for (int i = 0; i < m_dataFiles.GetSize(); ++i) {
        auto* record = static_cast<CFileMaster*>(m_dataFiles.GetAt(i));
        if (record->m_nFileId == fileId)
            return record;
    }
    return nullptr;
}

int CSubscribeList::CountOfType(std::int32_t type) const
{
    int count = 0;
    for (int i = 0; i < GetSize(); ++i) {
        const auto* record = static_cast<const CSubRecord*>(GetAt(i));
        if (record->m_nType == type && record->m_nProductNumber > 0 && record->m_nExclusion == 0)
            ++count;
    }
    return count;
}
