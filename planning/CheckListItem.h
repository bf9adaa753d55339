#pragma once
// One line of a check list: the text the pilot reads, and a mark the
// check-list dialogs keep while a list is worked through (never saved).

#include "CoreObject.h"

#include <string>

class CMarkup;
class CMarkupNode;
class CXMLOutFile;

class CCheckListItem : public CCoreObject {
public:
    CCheckListItem() = default;

    const std::string& GetDesc() const { return m_strDesc; }
    void SetDesc(const std::string& desc) { m_strDesc = desc; }
    int GetMark() const { return m_nMark; }
    void SetMark(int mark) { m_nMark = mark; }

    // Reads the "Item" element that is the parser's current element.
    void ReadXml(CMarkup& parser);
    // Adds an "Item" element under parent.
    void WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const;
    void CopyFrom(const CCheckListItem& other);

private:
    std::string m_strDesc;
    int m_nMark = 0;
};
