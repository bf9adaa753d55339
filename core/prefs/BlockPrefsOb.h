#pragma once
// The display settings that one in-flight tile keeps for one kind of view
// (a vector map, a chart kind, the 3-D view, the plate or chart chooser), so
// that switching the tile between kinds brings each kind back as it was. The
// kind is the tile's type number.

#include "CoreObject.h"

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CBlockPrefsOb : public CCoreObject {
public:
    explicit CBlockPrefsOb(int type) : m_nType(type) {}

    int GetType() const { return m_nType; }

    // The settings inside the block's "Preferences" element; a null reader,
    // writer or element reads or writes nothing.
    virtual void ReadXml(CXercesXMLParser* reader, CMarkupNode* element) = 0;
    virtual void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const = 0;

private:
    int m_nType;
};
