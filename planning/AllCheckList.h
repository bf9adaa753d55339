#pragma once
// The check lists of one aircraft profile, in order. Owns them.

#include "CoreList.h"

class CCheckList;
class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CAllCheckList : public CCoreList {
public:
    CAllCheckList() = default;
    ~CAllCheckList() override;
    CAllCheckList(const CAllCheckList&) = delete;
    CAllCheckList& operator=(const CAllCheckList&) = delete;

    CCheckList* GetList(int index) const;

    // Finds "AllCheckList" after the parser's current element and appends
    // every check list in it; nothing when the section is not found there.
    void ReadXml(CMarkup& parser);
    // Adds the "AllCheckList" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    // Replaces its lists by copies of the other's.
    void CopyFrom(const CAllCheckList& other);
};
