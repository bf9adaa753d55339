/*
 * Holds a server's address and preference behind the object's lock, reading them from a catalogue
 * node and writing them back as an element. The getters return copies, so callers need no lock
 * afterwards. A node without the attribute gets preference -1, while a server built from an
 * address alone keeps 0.
 */
#include "DownloadServer.h"

#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CDownloadServer::CDownloadServer(CXercesXMLParser* parser, CMarkupNode* node)
{
    const CSingleLock lock = ScopedLock();
    m_nPreference = parser->GetAttribInt("Preference", node, -1);
    m_strAddress = parser->GetNodeText(node);
}

CDownloadServer::CDownloadServer(std::string address) : m_strAddress(std::move(address)) {}

void CDownloadServer::WriteXml(CXMLOutFile* writer, CMarkupNode* parent)
{
    const CSingleLock lock = ScopedLock();
    writer->SetAttribInt("Preference", m_nPreference, writer->AddChildElem("DownloadServer", parent, m_strAddress));
}

void CDownloadServer::CopyPreference(CDownloadServer& other)
{
    // Read before taking this object's lock, so the two locks are not held together and two
    // servers copying from each other cannot deadlock.
    const int preference = other.GetPreference();
    const CSingleLock lock = ScopedLock();
    m_nPreference = preference;
}

std::string CDownloadServer::GetAddress() const
{
    const CSingleLock lock = ScopedLock();
    return m_strAddress;
}

int CDownloadServer::GetPreference() const
{
    const CSingleLock lock = ScopedLock();
    return m_nPreference;
}
