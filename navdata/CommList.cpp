#include "CommList.h"

#include "CommItem.h"
#include "CoreList.h"
#include "DataBlockReader.h"

#include <cmath>
#include <cstdio>

std::atomic<CCommList*> theCommList{nullptr};

namespace {

constexpr int kCommIdentBytes = 8;

// One to three decimals, as many as the frequency needs. Decided on the
// frequency rounded to whole kHz: a stored 128.45 is a hair below itself and
// would otherwise show as "128.450" while 128.55 shows as "128.55".
std::string FormatFrequency(double mhz)
{
    const long long khz = std::llround(mhz * 1000);
    const char* format = khz % 100 == 0 ? "%.1f" : khz % 10 == 0 ? "%.2f" : "%.3f";
    char text[64];
    std::snprintf(text, sizeof text, format, mhz);
    return text;
}

} // namespace

CCommList::CCommList(const std::string& dataRoot, bool secondDataSet, const CDataFileAccess* access)
    : m_records(kRecordBytes, kCommIdentBytes)
{
    if (!ReadDataFileById(access, secondDataSet ? kSecondSetFileId : kFileId, dataRoot, "comm.dat",
                          [this](CSecureFile&, CDataBlockReader& in) { ReadContent(in); }))
        m_records.Clear();
}

void CCommList::ReadContent(CDataBlockReader& in)
{
    std::int32_t leading = 0, cycle = 0;   // neither is used
    if (!in.Int(leading, "the leading word") || !in.Int(cycle, "the cycle") || !m_records.Read(in, false))
        return;
    for (int r = 0; r < m_records.GetCount(); ++r) {
        const int count = GetFrequencyCount(r);
        if (count < 0 || count > kMaxFrequencies) {
            in.Fail("record " + std::to_string(r) + " has " + std::to_string(count) + " frequencies");
            return;
        }
    }
}

int CCommList::FindRecord(const std::string& ident) const
{
    const std::vector<int> records = m_records.Find(ident);
    return records.empty() ? -1 : records.front();
}

std::string CCommList::FormatFrequencies(const std::string& ident, int kind) const
{
    const int record = FindRecord(ident);
    std::string text;
    for (int i = 0; i < GetFrequencyCount(record); ++i)
        if (GetKind(record, i) == kind)
            text += (text.empty() ? "" : " ") + FormatFrequency(GetFrequency(record, i));
    return text;
}

CCoreList* CCommList::GetItems(const std::string& ident) const
{
    const int record = FindRecord(ident);
    auto* items = new CCoreList;
    for (int i = 0; i < GetFrequencyCount(record); ++i)
        items->Add(new CCommItem(GetKind(record, i), GetFrequency(record, i)));
    return items;
}
