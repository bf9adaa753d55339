/*
 * Fills the server list from the catalogue, one entry per address, and writes it back in the same
 * order. ReadXml filters each child and passes the good ones to AddServer, which uses FindByUrl to
 * merge repeats. These methods lock again while their caller holds the lock, so it has to be one
 * that the same thread can take repeatedly.
 */
#include "DownloadServerList.h"

#include "DataFileLog.h"
#include "DownloadServer.h"
#include "ServerBase.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

CDownloadServer* CDownloadServerList::GetServer(int index) const
{
    return static_cast<CDownloadServer*>(GetAt(index));
}

void CDownloadServerList::ReadXml(CXercesXMLParser* parser, CMarkupNode* node)
{
    CSingleLock* lock = Lock();
    // Emptied first, so a node without server children leaves an empty list.
    DeleteAll();
    for (CMarkupNode* child = parser->FindChildNode("DownloadServer", node); child;
         child = parser->FindNextNode("DownloadServer", child)) {
        auto* server = new CDownloadServer(parser, child);
        // Packages come only over the web: another kind of address (a file,
        // ftp, a bare name) is left out, so the download slots go to the
        // servers that can serve them.
        if (!IsWebAddress(server->GetAddress())) {
            if (!server->GetAddress().empty())
                LogBadDataFile("SubscriptionData", "download server \"" + server->GetAddress() +
                                                       "\" left out: not an http or https address");
            delete server;
        } else {
            AddServer(server);
        }
    }
    Unlock(lock);
}

// Takes ownership in both cases; the caller must not use the pointer afterwards, as it may be
// freed. The same address with preference 1 and then 5 leaves one server, in its first place, with
// 5.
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
        GetServer(i)->WriteXml(writer, node);
    Unlock(lock);
}

// Compares the exact text, so a different case or a trailing "/" makes another server. The result
// stays owned by the list, and is null when nothing matches.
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
