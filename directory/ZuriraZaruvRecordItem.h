#pragma once
// A detail that is a copy of its whole record: the airport finder rows and
// the remarks.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "OwningList.h"

template <class Record>
class CZuriraZaruvRecordItem : public CCoreObject {
public:
    explicit CZuriraZaruvRecordItem(Record record) : m_record(std::move(record)) {}
    const Record& GetRecord() const { return m_record; }

private:
    Record m_record;
};

using CZuriraZaruvFinder = CZuriraZaruvRecordItem<SFGFinderRecord>;
using CZuriraZaruvRemark = CZuriraZaruvRecordItem<SFGRemarkRecord>;
using CZuriraZaruvFinderList = COwningList<CZuriraZaruvFinder>;
using CZuriraZaruvRemarkList = COwningList<CZuriraZaruvRemark>;
