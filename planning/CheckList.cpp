#include "CheckList.h"

#include "CheckListItem.h"
#include "Markup.h"
#include "XMLOutFile.h"

CCheckList::~CCheckList()
{
    DeleteAll();
}

CCheckListItem* CCheckList::GetItem(int index) const
{
    return static_cast<CCheckListItem*>(GetAt(index));
}

void CCheckList::ReadXml(CMarkup& parser)
{
    if (!parser.IntoElem())
        return;
    m_strName = parser.GetElemString("Name", "");
    while (parser.FindElem("Item")) {
        auto* item = new CCheckListItem;
        item->ReadXml(parser);
        Add(item);
    }
    parser.OutOfElem();
}

void CCheckList::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("CheckList", parent);
    writer.AddChildString(node, "Name", m_strName);
    for (int i = 0; i < GetSize(); ++i)
        GetItem(i)->WriteXml(writer, node);
}

void CCheckList::CopyFrom(const CCheckList& other)
{
    if (&other == this)
        return;
    m_strName = other.m_strName;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* item = new CCheckListItem;
        item->CopyFrom(*other.GetItem(i));
        Add(item);
    }
}
