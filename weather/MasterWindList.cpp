#include "MasterWindList.h"

#include "ProcessDuats.h"
#include "ReportText.h"
#include "Winds.h"
#include "WindsList.h"

using namespace ReportText;

namespace {
constexpr const char* kWindsSectionMarker = "***  FD Winds Aloft";
constexpr const char* kWindsEndMarker = "*****";
} // namespace

CWindsList* CMasterWindList::GetList(int index) const
{
    return static_cast<CWindsList*>(GetAt(index));
}

CWindsList* CMasterWindList::FindOrAddList(const std::string& name)
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetList(i)->GetName() == name)
            return GetList(i);
    }
    auto* list = new CWindsList(name);
    Add(list);
    return list;
}

int CMasterWindList::ParseDuatsReply(const CProcessDuats& reply)
{
    DeleteAll();
    const int count = reply.GetLineCount();
    for (int i = reply.FindSection(0, kWindsSectionMarker); i < count; i = reply.FindSection(i, kWindsSectionMarker)) {
        ++i;
        const std::string first = reply.GetLine(i);
        if (StartsWith(first, "No") || StartsWith(first, "current"))
            continue;   // the service has no forecast for the request
        while (i < count) {
            const std::string line = reply.GetLine(i);
            if (StartsWith(line, kWindsEndMarker)) {
                ++i;
                break;
            }
            if (StartsWith(line, "DATA "))
                i = ParseTable(reply, i);
            else
                ++i;
        }
    }
    return count;
}

int CMasterWindList::ParseTable(const CProcessDuats& reply, int i)
{
    const std::string validity = TrimRight(reply.GetLine(i + 1));
    const std::string header = TrimRight(reply.GetLine(i + 2));
    CWindsList* list = FindOrAddList(validity);
    i += 3;
    const int count = reply.GetLineCount();
    while (i < count) {
        const std::string row = TrimRight(reply.GetLine(i));
        ++i;
        if (row.size() < 5 || StartsWith(row, kWindsEndMarker))
            break;
        list->FindOrAddStation(TrimRight(Cut(row, 0, 3)))->DecodeRow(row, header);
    }
    return i;
}

CWinds* CMasterWindList::FindNearestWinds(const CChartPoint& point) const
{
    return GetSize() == 0 ? nullptr : GetList(0)->FindNearest(point);
}
