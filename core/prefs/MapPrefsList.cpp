#include "MapPrefsList.h"

#include "MapPrefs.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CMapPrefsList::CMapPrefsList(int count)
{
    for (int level = 1; level <= count; ++level)
        Add(new CMapPrefs(level));
}

CMapPrefs* CMapPrefsList::GetLevelPrefs(int level) const
{
    if (level < 1 || level > GetSize())
        return nullptr;
    return static_cast<CMapPrefs*>(GetAt(level - 1));
}

void CMapPrefsList::ResetNavDefaults()
{
    m_navToolTip = 1;
    m_aptToolTip = 1;
    for (int i = 0; i < GetSize(); ++i)
        static_cast<CMapPrefs*>(GetAt(i))->SetNavDefaults();
}

void CMapPrefsList::ResetAirspaceDefaults()
{
    for (int i = 0; i < GetSize(); ++i)
        static_cast<CMapPrefs*>(GetAt(i))->SetAirspaceDefaults();
}

void CMapPrefsList::ReadXml(CXercesXMLParser* parser, CMarkupNode* displayElement)
{
    if (!parser || !displayElement)
        return;
    CMarkupNode* nav = parser->FindChildNode("Nav", displayElement);
    if (!nav)
        return;
    if (CMarkupNode* globals = parser->FindChildNode("Globals", nav)) {
        m_navToolTip = parser->GetChildInt("NavToolTip", globals, m_navToolTip);
        // The key's spelling is what every preferences file holds.
        m_aptToolTip = parser->GetChildInt("AptToolTop", globals, m_aptToolTip);
        m_orient = parser->GetChildInt("Orient", globals, m_orient);
    }
    for (int i = 0; i < GetSize(); ++i)
        static_cast<CMapPrefs*>(GetAt(i))->ReadXml(parser, nav);
}

void CMapPrefsList::WriteXml(CXMLOutFile* writer, CMarkupNode* displayElement) const
{
    if (!writer || !displayElement)
        return;
    CMarkupNode* nav = writer->AddChildElem("Nav", displayElement);
    if (!nav)
        return;
    if (CMarkupNode* globals = writer->AddChildElem("Globals", nav)) {
        writer->AddChildInt(globals, "NavToolTip", m_navToolTip);
        writer->AddChildInt(globals, "AptToolTop", m_aptToolTip);
        writer->AddChildInt(globals, "Orient", m_orient);
    }
    for (int i = 0; i < GetSize(); ++i)
        static_cast<const CMapPrefs*>(GetAt(i))->WriteXml(writer, nav);
}

void CMapPrefsList::CopyFrom(const CMapPrefsList& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* level = new CMapPrefs(i + 1);
        level->CopyFrom(*static_cast<const CMapPrefs*>(other.GetAt(i)));
        Add(level);
    }
    m_navToolTip = other.m_navToolTip;
    m_aptToolTip = other.m_aptToolTip;
    m_orient = other.m_orient;
}
