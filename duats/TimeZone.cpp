/*
 * Keeps the index of a briefing's time zone with a separate text for Other, starting from the
 * preferences and stored with its request in binary or XML.
 */
#include "TimeZone.h"

#include "DUATSBase.h"
#include "DuatsPrefs.h"
#include "FileNumbers.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CTimeZone::CTimeZone(const CDuatsPrefs& prefs)
    : m_nTimeZone(prefs.GetTimeZone()), m_strTimeZoneOther(std::to_string(prefs.GetTimeZoneOther()))
{
}

std::string CTimeZone::GetZoneLetter() const
{
    // The letters stand in index order, so 3 answers "P"; 6 and any negative index fail the range
    // test below.
    static const char* const letters[] = {"E", "C", "M", "P", "A", "H"};
    return m_nTimeZone >= 0 && m_nTimeZone < kOther ? letters[m_nTimeZone] : "";
}

bool CTimeZone::ReadBinary(CFile& file)
{
    std::int32_t version = 0;
    std::int32_t zone = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, zone) ||
        !CDUATSBase::ReadString(file, m_strTimeZoneOther))
        return false;
    // The index is taken over only once all three reads have succeeded, so a failed read leaves
    // the old one in place.
    m_nTimeZone = zone;
    return true;
}

void CTimeZone::WriteBinary(CFile& file) const
{
    WriteFileInt32(file, 1);
    WriteFileInt32(file, m_nTimeZone);
    CDUATSBase::WriteString(file, m_strTimeZoneOther);
}

void CTimeZone::ReadXml(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (!node)
        return;
    m_strTimeZoneOther = parser.GetChildString("TimeZoneOther", node, "");
    m_nTimeZone = parser.GetChildInt("TimeZone", node, 0);
}

void CTimeZone::WriteXml(CXMLOutFile& writer, CMarkupNode* node) const
{
    writer.AddChildString(node, "TimeZoneOther", m_strTimeZoneOther);
    writer.AddChildInt(node, "TimeZone", m_nTimeZone);
}
