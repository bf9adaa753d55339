#pragma once
// The DUATS requests the pilot has prepared and not yet sent, in the order
// they were added; a Connect sends them in that order in one session. The
// list owns its requests.

#include "SortedList.h"

#include <string>

class CDUATSBase;
class CFile;
class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;
struct SDuatsRequestFolders;

class CPendingList : public CSortedList {
public:
    static constexpr const char* kCommandElement = "Command";
    static constexpr const char* kTypeElement = "Type";

    CPendingList() = default;
    ~CPendingList() override;
    CPendingList(const CPendingList&) = delete;
    CPendingList& operator=(const CPendingList&) = delete;

    CDUATSBase* GetRequest(int index) const;
    int Compare(CObject* newItem, CObject* element) override;

    // The binary form from its version on. False, with the reason in
    // problem, when the list is damaged or holds a kind this build cannot
    // read; the requests read so far stay in the list.
    bool ReadBinary(CFile& file, const SDuatsRequestFolders& folders, std::string& problem);
    // The "Command" children of a "PendingCommands" node; a null node reads
    // nothing. False, with the reason, for a kind this build cannot make.
    bool ReadXml(CXercesXMLParser& parser, CMarkupNode* node, const SDuatsRequestFolders& folders,
                 std::string& problem);
    void SaveXml(CXMLOutFile& writer, CMarkupNode* parent) const;

private:
    static std::string UnknownKind(int typeId);
};
