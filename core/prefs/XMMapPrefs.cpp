#include "XMMapPrefs.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <string>

namespace {

// The product type each position is stored under, 0 where it is not stored.
constexpr int kProductTypes[CXMMapPrefs::kPositionCount] = {
    1, 2, 4, 5, 6, 7, 8, 9, 0, 12, 13, 15, 16, 18, 27, 28, 29, 31, 34, 35, 36, 37, 0, 42, 50, 70, 71, 0,
};

std::string KeyOf(int productType)
{
    return "XMConfigType" + std::to_string(productType);
}

} // namespace

void CXMMapPrefs::ClearAll()
{
    std::fill(std::begin(m_values), std::end(m_values), 0);
}

int CXMMapPrefs::GetValue(int position) const
{
    return position >= 1 && position <= kPositionCount ? m_values[position - 1] : 0;
}

void CXMMapPrefs::SetValue(int position, int value)
{
    if (position >= 1 && position <= kPositionCount)
        m_values[position - 1] = value;
}

void CXMMapPrefs::ReadXml(CXercesXMLParser* parser, CMarkupNode* displayElement)
{
    if (!parser || !displayElement)
        return;
    CMarkupNode* element = parser->FindChildNode("MapSettings", displayElement);
    if (!element)
        return;
    for (int i = 0; i < kPositionCount; ++i) {
        if (kProductTypes[i] != 0)
            m_values[i] = parser->GetChildInt(KeyOf(kProductTypes[i]), element, m_values[i]);
    }
}

void CXMMapPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* displayElement) const
{
    if (!writer || !displayElement)
        return;
    CMarkupNode* element = writer->AddChildElem("MapSettings", displayElement);
    if (!element)
        return;
    for (int i = 0; i < kPositionCount; ++i) {
        if (kProductTypes[i] != 0)
            writer->AddChildInt(element, KeyOf(kProductTypes[i]), m_values[i]);
    }
}

void CXMMapPrefs::CopyFrom(const CXMMapPrefs& other)
{
    std::copy(std::begin(other.m_values), std::end(other.m_values), std::begin(m_values));
    // The levels go with the switches they qualify: the Preferences dialog
    // edits a copy and puts it back.
    m_windLevelFt = other.m_windLevelFt;
    m_cloudTopsFt = other.m_cloudTopsFt;
}
