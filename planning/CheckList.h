#pragma once
// A named check list: its items in the order they are worked through. The
// list owns its items.

#include "CoreList.h"

#include <string>

class CCheckListItem;
class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CCheckList : public CCoreList {
public:
    CCheckList() = default;
    ~CCheckList() override;
    CCheckList(const CCheckList&) = delete;
    CCheckList& operator=(const CCheckList&) = delete;

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    CCheckListItem* GetItem(int index) const;

    // Reads the "CheckList" element that is the parser's current element,
    // appending its items.
    void ReadXml(CMarkup& parser);
    // Adds a "CheckList" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    // Takes the other list's name and copies of its items in place of its own.
    void CopyFrom(const CCheckList& other);

private:
    std::string m_strName;
};
