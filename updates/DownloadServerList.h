#pragma once
// The download servers of the catalogue, in document order; owns them.

#include "CoreThreadList.h"

#include <string>

class CDownloadServer;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDownloadServerList : public CCoreThreadList {
public:
    CDownloadServer* GetServer(int index) const;
    // Replaces the list with the "DownloadServer" children; a repeated
    // address keeps one server with the later preference. A server without
    // an address is no server and is left out, so that downloads fall back
    // on the built-in address rather than on an empty one.
    void ReadXml(CXercesXMLParser* parser, CMarkupNode* node);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* node);
    // Appends the server unless one of its address is held (then it is
    // freed and the held one takes its preference).
    void AddServer(CDownloadServer* server);
    CDownloadServer* FindByUrl(const std::string& url);
};
