#include "RemarkList.h"

#include "CoreList.h"
#include "DataBlockReader.h"
#include "RemarkItem.h"

namespace {

constexpr int kRemarkIdentBytes = 8;
constexpr int kFirstText = 8;
constexpr int kSecondText = 12;

} // namespace

CRemarkList::CRemarkList(const std::string& dataRoot, const CDataFileAccess* access)
    : m_records(kRecordBytes, kRemarkIdentBytes)
{
    if (!ReadDataFileById(access, kFileId, dataRoot, "remarks.dat",
                          [this](CSecureFile&, CDataBlockReader& in) { ReadContent(in); })) {
        m_records.Clear();
        m_texts.clear();
        m_nLeadingWord = -1;
        m_nCycle = 0;
    }
}

void CRemarkList::ReadContent(CDataBlockReader& in)
{
    std::int32_t nameCount = 0, nameBytes = 0;
    std::vector<unsigned char> offsets, names;
    if (!in.Int(m_nLeadingWord, "the leading word") || !in.Int(m_nCycle, "the cycle") || !m_records.Read(in, true) ||
        !in.Block(nameCount, 4, offsets, true, "name offsets") || !in.Block(nameBytes, 1, names, true, "name block"))
        return;

    // Each name entry's text must end inside the name block; the record
    // numbers behind it are not needed here.
    m_texts.resize(std::size_t(nameCount));
    for (std::int32_t i = 0; i < nameCount; ++i) {
        const std::int32_t offset = GetInt32(offsets.data() + 4 * std::size_t(i));
        if (offset < 0 || offset >= nameBytes ||
            !CDataBlockReader::TextAt(names.data() + offset, nameBytes - offset, m_texts[std::size_t(i)])) {
            in.Fail("name entry " + std::to_string(i) + " at offset " + std::to_string(offset) +
                    " does not end inside the name block");
            return;
        }
    }
    for (int r = 0; r < m_records.GetCount(); ++r)
        for (int field : {kFirstText, kSecondText}) {
            const std::int32_t entry = m_records.GetInt(r, field);
            if (entry < -1 || entry >= nameCount) {
                in.Fail("record " + std::to_string(r) + " names entry " + std::to_string(entry) + " of " +
                        std::to_string(nameCount));
                return;
            }
        }
}

const std::string& CRemarkList::Text(int record, int offset) const
{
    static const std::string none;
    const std::int32_t entry = m_records.GetInt(record, offset);
    return entry >= 0 && std::size_t(entry) < m_texts.size() ? m_texts[std::size_t(entry)] : none;
}

CCoreList* CRemarkList::GetRemarks(const std::string& ident) const
{
    auto* remarks = new CCoreList;
    for (int record : m_records.Find(ident))
        remarks->Add(new CRemarkItem(Text(record, kFirstText), Text(record, kSecondText)));
    return remarks;
}
