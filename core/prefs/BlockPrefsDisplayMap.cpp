#include "BlockPrefsDisplayMap.h"

#include "DisplayMapPrefs.h"

CBlockPrefsDisplayMap::CBlockPrefsDisplayMap(int type) : CBlockPrefsOb(type), m_pPrefs(new CDisplayMapPrefs)
{
}

CBlockPrefsDisplayMap::~CBlockPrefsDisplayMap()
{
    delete m_pPrefs;
}

void CBlockPrefsDisplayMap::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (reader && element)
        m_pPrefs->ReadXml(reader, element);
}

void CBlockPrefsDisplayMap::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (writer && element)
        m_pPrefs->WriteXml(writer, element);
}
