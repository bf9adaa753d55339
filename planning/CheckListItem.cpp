#include "CheckListItem.h"

#include "Markup.h"
#include "XMLOutFile.h"

void CCheckListItem::ReadXml(CMarkup& parser)
{
    if (!parser.IntoElem())
        return;
    m_strDesc = parser.GetElemString("Desc", "");
    parser.OutOfElem();
}

void CCheckListItem::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("Item", parent);
    writer.AddChildString(node, "Desc", m_strDesc);
}

void CCheckListItem::CopyFrom(const CCheckListItem& other)
{
    m_strDesc = other.m_strDesc;
    m_nMark = other.m_nMark;
}
