#include "CGPoint.h"

#include "Markup.h"
#include "XMLOutFile.h"

void CCGPoint::ReadXml(CMarkup& parser)
{
    if (!parser.IntoElem())
        return;
    m_dInches = parser.GetElemDouble("Inches", 0);
    m_dWeight = parser.GetElemDouble("Weight", 0);
    parser.OutOfElem();
}

void CCGPoint::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("EnvPt", parent);
    writer.AddChildDouble(node, "Inches", m_dInches);
    writer.AddChildDouble(node, "Weight", m_dWeight);
}

void CCGPoint::CopyFrom(const CCGPoint& other)
{
    m_dWeight = other.m_dWeight;
    m_dInches = other.m_dInches;
}
