#include "DirectoryLocPrefs.h"

#include "AppDataPaths.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

namespace {
constexpr const char* kDataKey = "DataPath";
constexpr const char* kDocumentKey = "DocumentPath";
}

CDirectoryLocPrefs::CDirectoryLocPrefs(const CAppDataPaths& folders)
    : m_strDataDefaultPath(folders.GetOrdinaryDataDefaultPath()),
      m_strDocumentDefaultPath(folders.GetDocumentDefaultPath())
{
    SetDefaults();
}

void CDirectoryLocPrefs::SetDefaults()
{
    m_strDataPath = m_strDataDefaultPath;
    m_strDocumentPath = m_strDocumentDefaultPath;
}

void CDirectoryLocPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    if (!reader || !element)
        return;
    m_strDataPath = reader->GetChildString(kDataKey, element, m_strDataDefaultPath);
    m_strDocumentPath = reader->GetChildString(kDocumentKey, element, m_strDocumentDefaultPath);
}

void CDirectoryLocPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    if (!writer || !element)
        return;
    writer->AddChildString(element, kDataKey, m_strDataPath);
    writer->AddChildString(element, kDocumentKey, m_strDocumentPath);
}

void CDirectoryLocPrefs::CopyFrom(const CDirectoryLocPrefs& other)
{
    m_strDataPath = other.m_strDataPath;
    m_strDocumentPath = other.m_strDocumentPath;
}
