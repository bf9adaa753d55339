#include "AllCheckList.h"

#include "CheckList.h"
#include "Markup.h"
#include "XMLOutFile.h"

CAllCheckList::~CAllCheckList()
{
    DeleteAll();
}

CCheckList* CAllCheckList::GetList(int index) const
{
    return static_cast<CCheckList*>(GetAt(index));
}

void CAllCheckList::ReadXml(CMarkup& parser)
{
    if (!parser.FindElem("AllCheckList") || !parser.IntoElem())
        return;
    while (parser.FindElem("CheckList")) {
        auto* list = new CCheckList;
        list->ReadXml(parser);
        Add(list);
    }
    parser.OutOfElem();
}

void CAllCheckList::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("AllCheckList", parent);
    for (int i = 0; i < GetSize(); ++i)
        GetList(i)->WriteXml(writer, node);
}

void CAllCheckList::CopyFrom(const CAllCheckList& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* list = new CCheckList;
        list->CopyFrom(*other.GetList(i));
        Add(list);
    }
}
