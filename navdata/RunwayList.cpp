#include "RunwayList.h"

#include "CoreList.h"
#include "DataBlockReader.h"
#include "RunwayItem.h"

std::atomic<CRunwayList*> theRunwayList{nullptr};

namespace {

constexpr int kRunwayIdentBytes = 24;
constexpr int kFirstEnd = 24;
constexpr int kSecondEnd = 48;

} // namespace

CRunwayList::CRunwayList(const std::string& dataRoot, bool secondDataSet, const CDataFileAccess* access)
    : m_records(kRecordBytes, kRunwayIdentBytes)
{
    if (!ReadDataFileById(access, secondDataSet ? kSecondSetFileId : kFileId, dataRoot, "runway.dat",
                          [this](CSecureFile&, CDataBlockReader& in) { ReadContent(in); })) {
        m_records.Clear();
        m_nLeadingWord = -1;
        m_nCycle = 0;
    }
}

void CRunwayList::ReadContent(CDataBlockReader& in)
{
    if (in.Int(m_nLeadingWord, "the leading word") && in.Int(m_nCycle, "the cycle"))
        m_records.Read(in, false);
}

SRunwayRecord CRunwayList::GetRecord(int record) const
{
    SRunwayRecord runway;
    if (m_records.IsRecord(record)) {
        runway.airportIdent = m_records.GetIdent(record);
        runway.firstEnd.SetLatLon(m_records.GetReal(record, kFirstEnd), m_records.GetReal(record, kFirstEnd + 8));
        runway.secondEnd.SetLatLon(m_records.GetReal(record, kSecondEnd), m_records.GetReal(record, kSecondEnd + 8));
    }
    return runway;
}

bool CRunwayList::FindByAirport(RecordNumbers& out, const std::string& ident) const
{
    bool found = false;
    for (int record : m_records.Find(ident)) {
        const SRunwayRecord runway = GetRecord(record);
        if (runway.firstEnd.GetLatitude() != 0 && runway.firstEnd.GetLongitude() != 0 &&
            runway.secondEnd.GetLatitude() != 0 && runway.secondEnd.GetLongitude() != 0) {
            out.push_back(static_cast<DWORD>(record));
            found = true;
        }
    }
    return found;
}

CCoreList* CRunwayList::GetRunwayItems(const std::string& ident) const
{
    auto* items = new CCoreList;
    for (int record : m_records.Find(ident))
        items->Add(new CRunwayItem(GetRecord(record)));
    return items;
}
