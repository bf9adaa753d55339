#pragma once
// A detail made of a key word and a text: the customs, flight service station
// and business detail items. The row's raw numbers are kept with them.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "FGStringManager.h"
#include "OwningList.h"

#include <string>

class CZuriraZaruvKeyedItem : public CCoreObject {
public:
    CZuriraZaruvKeyedItem(const SFGMasterRow& row, std::string keyWord, std::string text)
        : m_row(row), m_strKeyWord(std::move(keyWord)), m_strText(std::move(text))
    {
    }
    // The key word at the row's offset 8, the text at its offset 12.
    static CZuriraZaruvKeyedItem* FromRow(const SFGMasterRow& row, const CFGStringManager& pool)
    {
        return new CZuriraZaruvKeyedItem(row, pool.GetString(row.value), pool.GetString(row.text));
    }
    const SFGMasterRow& GetRow() const { return m_row; }
    const std::string& GetKeyWord() const { return m_strKeyWord; }
    const std::string& GetText() const { return m_strText; }

private:
    SFGMasterRow m_row;
    std::string m_strKeyWord;
    std::string m_strText;
};

using CZuriraZaruvCustoms = CZuriraZaruvKeyedItem;
using CZuriraZaruvFSS = CZuriraZaruvKeyedItem;
using CZuriraZaruvFBODetail = CZuriraZaruvKeyedItem;
using CZuriraZaruvCustomsList = COwningList<CZuriraZaruvKeyedItem>;
using CZuriraZaruvFSSList = COwningList<CZuriraZaruvKeyedItem>;
using CZuriraZaruvFBODetailList = COwningList<CZuriraZaruvKeyedItem>;
