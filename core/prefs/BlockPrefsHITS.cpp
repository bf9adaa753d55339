#include "BlockPrefsHITS.h"

#include "HitsPrefs.h"

CBlockPrefsHITS::CBlockPrefsHITS(int type) : CBlockPrefsOb(type), m_pPrefs(new CHitsPrefs)
{
}

CBlockPrefsHITS::~CBlockPrefsHITS()
{
    delete m_pPrefs;
}

void CBlockPrefsHITS::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (reader && element)
        m_pPrefs->ReadXml(reader, element);
}

void CBlockPrefsHITS::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (writer && element)
        m_pPrefs->WriteXml(writer, element);
}
