#include "MomentArm.h"

#include "Markup.h"
#include "XMLOutFile.h"

void CMomentArm::InitWeight(double weight)
{
    m_dDefaultWeight = weight;
    m_dLoadedWeight = weight;
}

void CMomentArm::ReadXml(CMarkup& parser)
{
    if (!parser.IntoElem())
        return;
    m_strName = parser.GetElemString("Name", "");
    m_dDefaultWeight = parser.GetElemDouble("DefaultWeight", 0);
    m_dLoadedWeight = parser.GetElemDouble("LoadedWeight", m_dDefaultWeight);
    m_dInches = parser.GetElemDouble("Inches", 0);
    parser.OutOfElem();
}

void CMomentArm::WriteXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    CMarkupNode* node = writer.AddChildElem("MomentArm", parent);
    writer.AddChildString(node, "Name", m_strName);
    writer.AddChildDouble(node, "DefaultWeight", m_dDefaultWeight);
    writer.AddChildDouble(node, "LoadedWeight", m_dLoadedWeight);
    writer.AddChildDouble(node, "Inches", m_dInches);
}

void CMomentArm::CopyFrom(const CMomentArm& other)
{
    m_strName = other.m_strName;
    m_dDefaultWeight = other.m_dDefaultWeight;
    m_dInches = other.m_dInches;
    m_dLoadedWeight = other.m_dLoadedWeight;
}
