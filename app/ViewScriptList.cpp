/*
 * Stores a view script as XML and reads it back, using the same node names both ways. The written
 * item count, not the nodes found, decides how many items a load makes.
 */
#include "ViewScriptList.h"

#include "DataFileLog.h"
#include "ViewScriptItem.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <string>

namespace {

// No pilot writes a script this long; a file claiming more is damaged and
// must not make the program allocate for it.
constexpr int kMaxItems = 10000;

std::string ItemName(int index)
{
    return "Item" + std::to_string(index);
}

} // namespace

CViewScriptList::CViewScriptList(const std::string& documentsFolder)
    : m_strPath(documentsFolder + "ViewScript\\ViewScript.xml")
{
}

CViewScriptList::~CViewScriptList()
{
    DeleteAll();
}

CViewScriptItem* CViewScriptList::GetItem(int index) const
{
    // The cast is unchecked, so everything added to this list must be a CViewScriptItem.
    return static_cast<CViewScriptItem*>(GetAt(index));
}

void CViewScriptList::Load(const std::string& path)
{
    // Set before parsing, so the path changes even when the load fails.
    m_strPath = path;
    CXercesXMLParser parser;
    if (!parser.LoadFile(path))
        return;
    CMarkupNode* script = parser.FindChildNode("ViewScript", parser.GetRootNode());
    if (!script)
        return;
    int size = parser.GetChildInt("ScriptSize", script, 0);
    // A count of 10000 still loads; 10001 drops the whole script instead of cutting it short. A
    // negative count passes here but adds nothing, as the loop never runs.
    if (size > kMaxItems) {
        LogBadDataFile(path, "claims " + std::to_string(size) + " items");
        size = 0;
    }
    for (int i = 0; i < size; ++i) {
        auto* item = new CViewScriptItem;
        if (CMarkupNode* node = parser.FindChildNode(ItemName(i), script)) {
            item->m_nDuration = parser.GetChildInt("Duration", node, 0);
            item->m_nTabId = parser.GetChildInt("TabID", node, 0);
            item->m_nZoom = parser.GetChildInt("Zoom", node, 0);
            item->m_nFocus = parser.GetChildInt("Focus", node, 0);
        }
        // Added even without a node, so later items keep their positions: if Item1 is missing,
        // Item2 still lands two places after Item0.
        Add(item);
    }
}

bool CViewScriptList::Save(const std::string& path)
{
    m_strPath = path;
    CXMLOutFile writer("ViewScript");
    CMarkupNode* script = writer.AddRootElem();
    writer.AddChildInt(script, "ScriptSize", GetSize());
    for (int i = 0; i < GetSize(); ++i) {
        const CViewScriptItem* item = GetItem(i);
        CMarkupNode* node = writer.AddChildElem(ItemName(i), script);
        writer.AddChildInt(node, "Duration", item->m_nDuration);
        writer.AddChildInt(node, "TabID", item->m_nTabId);
        writer.AddChildInt(node, "Zoom", item->m_nZoom);
        writer.AddChildInt(node, "Focus", item->m_nFocus);
    }
    return writer.Save(path);
}
