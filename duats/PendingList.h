#pragma once
// The DUATS requests the pilot has prepared and not yet sent, in the order
// they were added; a Connect sends them in that order in one session. The
// list owns its requests.
//
// While a session sends them the requests are lent to it: the pilot may
// still remove them, empty the list or open another route, and a request
// the session holds then leaves the list at once but is deleted only when
// the session gives the requests back.

#include "SortedList.h"

#include <string>
#include <vector>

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

    // The requests now in the list go to a session, which uses them until
    // it gives them back.
    void Lend();
    // The session is over: the requests removed meanwhile are deleted.
    void GiveBack();
    // Takes the request out of the list and deletes it, or keeps it for the
    // session that holds it.
    void DeleteAt(int index);
    // The same for every request. It stands in for the plain list's, so that
    // no holder of the pending list can delete what a session still uses.
    void DeleteAll();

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
    void Retire(CDUATSBase* request);

    bool m_bLent = false;
    std::vector<const CDUATSBase*> m_lent;
    // Removed from the list while lent; deleted when the session is over.
    std::vector<CDUATSBase*> m_retired;

    static std::string UnknownKind(int typeId);
    // A new request of the kind; null, with the reason, when none can be made.
    static CDUATSBase* Make(int typeId, const SDuatsRequestFolders& folders, std::string& problem);
};
