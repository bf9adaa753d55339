#pragma once
// A request to the DUATS host: a briefing, a chart, a flight plan to file or
// close, a lookup. Each kind knows its display name, the type id the route
// file stores, the command line the host understands and the session steps
// that answer the host's prompts, and keeps its own fields in both forms of
// the route file.

#include "CoreObject.h"

#include <string>
#include <vector>

class CFile;
class CMarkupNode;
class CProcessList;
class CXMLOutFile;
class CXercesXMLParser;

class CDUATSBase : public CCoreObject {
public:
    CDUATSBase() = default;

    virtual std::string GetName() const;
    // Builds the host's command line into the command text and returns it.
    virtual std::string& GetCommandLine() = 0;
    virtual int GetTypeId() const = 0;
    const std::string& GetText() const { return m_strCommandText; }

    virtual bool IsGraphicsRequest() const { return false; }
    virtual bool IsTransferDone() const { return true; }
    virtual std::string GetCurrentChartName() const { return {}; }
    virtual std::string GetCurrentChartPath() const { return {}; }
    virtual void BeginTransfer() {}
    // Every kind answers 1, so the pending list keeps the order of insertion.
    virtual int GetSortKey() const { return 1; }
    // The session's capture (zero-terminated, length bytes) when a step this
    // request owns fires, before that step's text is sent.
    virtual void HandleReply(const char* capture, int length);
    // Why the request must not go to the host as it stands; empty when it may.
    virtual std::string GetRefusal() const { return {}; }
    // Once its session has ended: why the host did not take the request, as
    // its answer in the capture says; empty when it did or nothing was asked.
    virtual std::string GetHostRefusal(const std::string&) const { return {}; }
    // The session is about to drop the first count bytes of its full
    // capture (given whole): a request that reads its answer from the
    // capture judges what would be lost now and moves what it keeps.
    virtual void CaptureDropping(const std::string&, size_t) {}

    // The fields at the file's position, led by a version number. A reader
    // answers false when the stored fields are damaged.
    virtual bool ReadBinary(CFile& file);
    virtual void WriteBinary(CFile& file) const;
    // The fields as children of the request's "Command" element.
    virtual void ReadXml(CXercesXMLParser& parser, CMarkupNode* node);
    virtual void WriteXml(CXMLOutFile& writer, CMarkupNode* node) const;

    // A new step list the caller owns: by default one step that answers the
    // host's command prompt with the command line.
    virtual CProcessList* BuildScript();

    // A 32-bit little-endian length, the characters and a zero byte. The
    // reader refuses a length the rest of the file cannot hold.
    static bool ReadString(CFile& file, std::string& text);
    static void WriteString(CFile& file, const std::string& text);
    // A version number, a count and that many strings: the stored selection
    // of products or charts, as their codes.
    static bool ReadCodeList(CFile& file, std::vector<std::string>& codes);
    static void WriteCodeList(CFile& file, const std::vector<std::string>& codes);

protected:
    std::string m_strCommandText;
};
