#pragma once
// One download server of the catalogue: its base address (no trailing "/")
// and the preference the catalogue gives it, which is kept but not used to
// choose a server.

#include "CoreThreadObject.h"

#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDownloadServer : public CCoreThreadObject {
public:
    CDownloadServer(CXercesXMLParser* parser, CMarkupNode* node);
    explicit CDownloadServer(std::string address);

    bool IsSameServer(const CDownloadServer& other) const { return m_strAddress == other.m_strAddress; }
    // Adds its "DownloadServer" element, the address as its text, to parent.
    void WriteXml(CXMLOutFile* writer, CMarkupNode* parent);
    void CopyPreference(CDownloadServer& other);
    std::string GetAddress() const;
    int GetPreference() const;

private:
    int m_nPreference = 0;
    std::string m_strAddress;
};
