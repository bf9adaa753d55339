/*
 * Keeps the queue of requests, reads and writes it, and decides when a removed request may really
 * be deleted. DeleteAt and DeleteAll both pass requests to Retire, which parks those a session
 * holds until GiveBack and deletes the others at once. Both readers get an empty request from Make
 * by its type id, let it read its own fields and then add it to the list.
 */
#include "PendingList.h"

#include "DUATSBase.h"
#include "DuatsRequestKinds.h"
#include "FileException.h"
#include "FileNumbers.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <memory>

namespace {

// Every stored request takes at least its type id.
constexpr std::uint64_t kTypeIdBytes = 4;

} // namespace

CPendingList::~CPendingList()
{
    // At exit the list goes with every request it holds, lent or not.
    GiveBack();
    // This must follow GiveBack: while the list still counts as lent, Retire would park the
    // requests in m_retired, and nothing would delete them afterwards.
    DeleteAll();
}

void CPendingList::Lend()
{
    m_bLent = true;
    // This is a snapshot: a request added after Lend is not in it, so removing that one deletes it
    // at once even while the session runs.
    for (int i = 0; i < GetSize(); ++i)
        m_lent.push_back(GetRequest(i));
}

void CPendingList::GiveBack()
{
    m_bLent = false;
    m_lent.clear();
    for (CDUATSBase* request : m_retired)
        delete request;
    m_retired.clear();
}

void CPendingList::Retire(CDUATSBase* request)
{
    if (m_bLent && std::find(m_lent.begin(), m_lent.end(), request) != m_lent.end())
        m_retired.push_back(request);
    else
        delete request;
}

void CPendingList::DeleteAt(int index)
{
    // Fetched before the removal, because afterwards the index no longer leads to this request.
    CDUATSBase* request = GetRequest(index);
    RemoveAt(index);
    Retire(request);
}

void CPendingList::DeleteAll()
{
    for (int i = 0; i < GetSize(); ++i)
        Retire(GetRequest(i));
    RemoveAll();
}

CDUATSBase* CPendingList::GetRequest(int index) const
{
    return static_cast<CDUATSBase*>(GetAt(index));
}

int CPendingList::Compare(CObject* newItem, CObject* element)
{
    const int newKey = static_cast<CDUATSBase*>(newItem)->GetSortKey();
    const int key = static_cast<CDUATSBase*>(element)->GetSortKey();
    // A larger key goes first.
    if (newKey > key)
        return kLess;
    return newKey < key ? kGreater : kEqual;
}

std::string CPendingList::UnknownKind(int typeId)
{
    return "a pending DUATS command of kind " + std::to_string(typeId) + " cannot be read by this version";
}

CDUATSBase* CPendingList::Make(int typeId, const SDuatsRequestFolders& folders, std::string& problem)
{
    try {
        CDUATSBase* request = CDuatsRequestKinds::Create(typeId, folders);
        if (!request)
            problem = UnknownKind(typeId);
        return request;
    } catch (const CFileException&) {
        // A briefing cannot be made without the product file that comes with the program.
        problem = "a pending DUATS command of kind " + std::to_string(typeId) +
                  " needs a file of the program that cannot be read";
        return nullptr;
    }
}

bool CPendingList::ReadBinary(CFile& file, const SDuatsRequestFolders& folders, std::string& problem)
{
    std::int32_t version = 0;
    std::int32_t count = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, count)) {
        problem = "the pending DUATS commands are cut short";
        return false;
    }
    // Checked before any request is made, against the bytes left after the two numbers. With 40
    // bytes left, at most 10 commands can fit, so a count of 11 is refused.
    if (count < 0 || static_cast<std::uint64_t>(count) > RemainingFileBytes(file) / kTypeIdBytes) {
        problem = "the count of pending DUATS commands (" + std::to_string(count) + ") does not fit the file";
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t typeId = 0;
        if (!ReadFileInt32(file, typeId)) {
            problem = "the pending DUATS commands are cut short";
            return false;
        }
        // The pointer owns the request until it has been read whole, so an early return deletes
        // it; release then hands it over to the list.
        std::unique_ptr<CDUATSBase> request(Make(typeId, folders, problem));
        // Reading stops at a kind that cannot be made, since nothing read here tells where the
        // next command would start.
        if (!request)
            return false;
        if (!request->ReadBinary(file)) {
            problem = "pending DUATS command " + std::to_string(i + 1) + " is damaged";
            return false;
        }
        Add(request.release());
    }
    return true;
}

bool CPendingList::ReadXml(CXercesXMLParser& parser, CMarkupNode* node, const SDuatsRequestFolders& folders,
                           std::string& problem)
{
    if (!node)
        return true;
    for (CMarkupNode* command = parser.FindChildNode(kCommandElement, node); command;
         command = parser.FindNextNode(kCommandElement, command)) {
        const int typeId = parser.GetChildInt(kTypeElement, command, -1);
        std::unique_ptr<CDUATSBase> request(Make(typeId, folders, problem));
        if (!request)
            return false;
        request->ReadXml(parser, command);
        Add(request.release());
    }
    return true;
}

void CPendingList::SaveXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    for (int i = 0; i < GetSize(); ++i) {
        CMarkupNode* command = writer.AddChildElem(kCommandElement, parent);
        // The type is written beside the request's own data because ReadXml needs it to make the
        // right object before that object can read the rest.
        writer.AddChildInt(command, kTypeElement, GetRequest(i)->GetTypeId());
        GetRequest(i)->WriteXml(writer, command);
    }
}
