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
    // The levels both lists have are copied in place: a map build on its own
    // thread, or a page of the cockpit, may hold one while the preferences
    // dialog copies its edits back.
    while (GetSize() > other.GetSize()) {
        delete static_cast<CMapPrefs*>(GetAt(GetSize() - 1));
        RemoveAt(GetSize() - 1);
    }
    for (int i = 0; i < other.GetSize(); ++i) {
        if (i == GetSize())
            Add(new CMapPrefs(i + 1));
        static_cast<CMapPrefs*>(GetAt(i))->CopyFrom(*static_cast<const CMapPrefs*>(other.GetAt(i)));
    }
    m_navToolTip = other.m_navToolTip;
    m_aptToolTip = other.m_aptToolTip;
    m_orient = other.m_orient;
}
