#include "PendingList.h"

#include "DUATSBase.h"
#include "DuatsRequestKinds.h"
#include "FileNumbers.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <memory>

namespace {

// Every stored request takes at least its type id.
constexpr std::uint64_t kTypeIdBytes = 4;

} // namespace

CPendingList::~CPendingList()
{
    DeleteAll();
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

bool CPendingList::ReadBinary(CFile& file, const SDuatsRequestFolders& folders, std::string& problem)
{
    std::int32_t version = 0;
    std::int32_t count = 0;
    if (!ReadFileInt32(file, version) || !ReadFileInt32(file, count)) {
        problem = "the pending DUATS commands are cut short";
        return false;
    }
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
        std::unique_ptr<CDUATSBase> request(CDuatsRequestKinds::Create(typeId, folders));
        if (!request) {
            problem = UnknownKind(typeId);
            return false;
        }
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
        std::unique_ptr<CDUATSBase> request(CDuatsRequestKinds::Create(typeId, folders));
        if (!request) {
            problem = UnknownKind(typeId);
            return false;
        }
        request->ReadXml(parser, command);
        Add(request.release());
    }
    return true;
}

void CPendingList::SaveXml(CXMLOutFile& writer, CMarkupNode* parent) const
{
    for (int i = 0; i < GetSize(); ++i) {
        CMarkupNode* command = writer.AddChildElem(kCommandElement, parent);
        writer.AddChildInt(command, kTypeElement, GetRequest(i)->GetTypeId());
        GetRequest(i)->WriteXml(writer, command);
    }
}
