#include "DownloadServerList.h"

#include "DownloadServer.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CDownloadServer* CDownloadServerList::GetServer(int index) const
{
    return static_cast<CDownloadServer*>(GetAt(index));
}

void CDownloadServerList::ReadXml(CXercesXMLParser* parser, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    DeleteAll();
    for (CMarkupNode* child = parser->FindChildNode("DownloadServer", node); child;
         child = parser->FindNextNode("DownloadServer", child)) {
        auto* server = new CDownloadServer(parser, child);
        if (server->GetAddress().empty())
            delete server;
        else
            AddServer(server);
    }
    Unlock(lock);
}

void CDownloadServerList::AddServer(CDownloadServer* server)
{
    CSingleLock* lock = Lock();
    if (CDownloadServer* held = FindByUrl(server->GetAddress())) {
        held->CopyPreference(*server);
        delete server;
    } else {
        Add(server);
    }
    Unlock(lock);
}

void CDownloadServerList::WriteXml(CXMLOutFile* writer, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    for (int i = 0; i < GetSize(); ++i)
        GetServer(i)->WriteXml(writer, writer->AddChildElem("DownloadServer", node));
    Unlock(lock);
}

CDownloadServer* CDownloadServerList::FindByUrl(const std::string& url)
{
    CSingleLock* lock = Lock();
    CDownloadServer* found = nullptr;
    for (int i = 0; i < GetSize() && !found; ++i) {
        if (GetServer(i)->GetAddress() == url)
            found = GetServer(i);
    }
    Unlock(lock);
    return found;
}
