#pragma once
// A detail of an airport that has a kind and a text: the flight operations,
// frequency and traffic pattern items.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "FGStringManager.h"
#include "OwningList.h"

#include <cstdint>
#include <string>

class CZuriraZaruvTypedItem : public CCoreObject {
public:
    CZuriraZaruvTypedItem(std::int32_t type, std::string text) : m_nType(type), m_strText(std::move(text)) {}
    // The kind at the row's offset 8, the text at its offset 12.
    static CZuriraZaruvTypedItem* FromRow(const SFGMasterRow& row, const CFGStringManager& pool)
    {
        return new CZuriraZaruvTypedItem(row.value, pool.GetString(row.text));
    }
    std::int32_t GetType() const { return m_nType; }
    const std::string& GetText() const { return m_strText; }

private:
    std::int32_t m_nType;
    std::string m_strText;
};

using CZuriraZaruvFOI = CZuriraZaruvTypedItem;
using CZuriraZaruvFreq = CZuriraZaruvTypedItem;
using CZuriraZaruvTPA = CZuriraZaruvTypedItem;

struct STypeAscending {
    bool operator()(const CZuriraZaruvTypedItem& a, const CZuriraZaruvTypedItem& b) const
    {
        return a.GetType() < b.GetType();
    }
};

using CZuriraZaruvFOIList = COwningSortedList<CZuriraZaruvTypedItem, STypeAscending>;
using CZuriraZaruvFreqList = COwningSortedList<CZuriraZaruvTypedItem, STypeAscending>;
using CZuriraZaruvTPAList = COwningList<CZuriraZaruvTypedItem>;
