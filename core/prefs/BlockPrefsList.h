#pragma once
// The per-kind settings of one in-flight tile, one block per kind in the
// order they were added (a kind may stand more than once). Kept in the tile's
// element of the in-flight page layout file as "Block" elements, each with
// the kind's name in "Type" and its settings in "Preferences". Like every
// core list it does not delete its blocks when destroyed. A null entry (what
// CreateBlock gives for a kind without settings) is passed over, never
// dereferenced.

#include "CoreList.h"

#include <string>

class CBlockPrefsOb;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CBlockPrefsList : public CCoreList {
public:
    CBlockPrefsList() = default;

    // A new block of the class that keeps the settings of that tile type;
    // null for a type that keeps none.
    static CBlockPrefsOb* CreateBlock(int type);
    // The type of a name of the layout file (case counts); -1 for any other.
    static int TypeFromName(const std::string& name);
    // The layout file's name of a type; "UNKNOWN" for a type that keeps no
    // settings.
    static std::string TypeToName(int type);

    CBlockPrefsOb* GetBlock(int index) const;
    // The last block of that type, or a new one with default settings added
    // at the end; null, with nothing added, for a type that keeps no settings.
    CBlockPrefsOb* FindOrAddBlock(int type);

    // Appends the blocks of the element's "Block" children to what the list
    // holds; a block of a type or name that keeps no settings is skipped.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
};
