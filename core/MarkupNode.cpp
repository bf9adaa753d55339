#include "MarkupNode.h"

#include "Markup.h"

CMarkupNode::CMarkupNode(int parent, int element, int child, int free, int nodeType)
    : m_iPosParent(parent), m_iPos(element), m_iPosChild(child), m_iPosFree(free), m_nNodeType(nodeType)
{
}

CMarkupNode* CMarkupNode::At(const CMarkup& doc)
{
    return new CMarkupNode(doc.GetPosParent(), doc.GetPos(), doc.GetPosChild(), doc.GetPosFree(),
                           doc.GetNodeType());
}

void CMarkupNode::MoveTo(const CMarkup& doc)
{
    m_iPosParent = doc.GetPosParent();
    m_iPos = doc.GetPos();
    m_iPosChild = doc.GetPosChild();
    m_nNodeType = doc.GetNodeType();
}

void CMarkupNode::Restore(CMarkup& doc) const
{
    doc.SetPos(m_iPosParent, m_iPos, m_iPosChild);
}
