/*
 * Moves one catalogue item between its XML element and memory, merges other copies of it and
 * judges the folder and package name it gives. The constructor and WriteXml use the same attribute
 * and child names, so a document field has to be added to both, and to CopyDocumentFields, or it
 * is lost on saving or merging. Changes of state go through SetStatus, which tells the observer.
 * GetNameProblem only describes a problem as text; acting on it is left to the caller.
 */
#include "SubscriptionItem.h"

#include "BinPackageExtractor.h"
#include "ItemStatus.h"
#include "OutsideName.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <algorithm>
#include <cstdlib>
#include <strings.h>
#include <utility>

namespace {

// Sizes travel as decimal text so that packages past 2 GiB keep their size.
std::int64_t ChildInt64(CXercesXMLParser* parser, const char* name, CMarkupNode* node)
{
    // A missing or empty child gives -1, the same value as an unset size, while text that does not
    // start with a number gives 0.
    const std::string text = parser->GetChildString(name, node, "");
    if (text.empty())
        return -1;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// The data root's folders that hold the program's own files rather than data
// sets: the pilot's files (pilots with their passwords, user points,
// preferences), downloads, pending and copied packages, the program's
// services. The data root itself holds the account record.
const char* const kProgramOwnFolders[] = {"Local", "Download", "Pending", "DiskMedia", "Services"};

// The first folder an install folder names, "." parts skipped; empty when it names none.
std::string FirstFolderOf(const std::string& folder)
{
    // For ".\Local\x" the first part is ".", start moves to 2 and "Local" is returned. The loop
    // also runs at start == size, so an empty text gets one round and ends with no name.
    for (std::size_t start = 0; start <= folder.size();) {
        std::size_t end = folder.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = folder.size();
        const std::string part = folder.substr(start, end - start);
        if (!part.empty() && part != ".")
            return part;
        start = end + 1;
    }
    return {};
}

bool IsProgramOwnFolder(const std::string& folder)
{
    // The whole name is compared without regard to case: "LOCAL" is caught, "Locals" is not.
    return std::any_of(std::begin(kProgramOwnFolders), std::end(kProgramOwnFolders),
                       [&](const char* own) { return ::strcasecmp(folder.c_str(), own) == 0; });
}

} // namespace

// Values left out of the document can differ from the plain defaults: Priority becomes -1 instead
// of 10, Limited 0 instead of -1.
CSubscriptionItem::CSubscriptionItem(CXercesXMLParser* parser, CMarkupNode* node, int productId)
{
    if (!parser || !node)
        return;
    m_nProductID = productId;
    m_nID = parser->GetAttribInt("ID", node, -1);
    m_nFileType = parser->GetAttribInt("FileType", node, -1);
    m_strDataType = parser->GetAttribString("DataType", node);
    m_strName = parser->GetAttribString("Name", node);
    m_strFilename = parser->GetAttribString("Filename", node);
    m_strInstallPath = parser->GetAttribString("InstallPath", node);
    m_nPriority = parser->GetAttribInt("Priority", node, -1);
    m_nLimited = parser->GetAttribInt("Limited", node, 0);
    // The element carries two ids: the attribute "ID" is m_nID, the child "ID" is m_nCatalogueID.
    // Swapping them would break IsSameItem and the list's merging.
    m_nCatalogueID = parser->GetChildInt("ID", node, -1);
    m_nRevisionNum = parser->GetChildInt("RevisionNum", node, -1);
    m_strDownloadPath = parser->GetChildString("DownloadPath", node, "");
    m_strStartCycle = parser->GetChildString("StartCycle", node, "");
    m_strEndDate = parser->GetChildString("EndDate", node, "");
    m_nFileSize = ChildInt64(parser, "FileSize", node);
    m_nExtractedSize = ChildInt64(parser, "ExtractedSize", node);
    m_nNumberFiles = parser->GetChildInt("NumberFiles", node, -1);
    m_strChecksum = parser->GetChildString("Checksum", node, "");
    // No observer can be set yet, so this first state is told to nobody.
    SetStatus(parser->GetChildInt("Status", node, -1));
    m_nUpdateLocation = parser->GetChildInt("UpdateLocation", node, 0);
}

void CSubscriptionItem::WriteXml(CXMLOutFile* writer, CMarkupNode* node)
{
    if (!writer || !node)
        return;
    const CSingleLock lock = ScopedLock();
    writer->SetAttribInt("ID", m_nID, node);
    writer->SetAttribInt("FileType", m_nFileType, node);
    writer->SetAttribString("DataType", m_strDataType, node);
    writer->SetAttribString("Name", m_strName, node);
    writer->SetAttribString("Filename", m_strFilename, node);
    writer->SetAttribString("InstallPath", m_strInstallPath, node);
    writer->SetAttribInt("Priority", m_nPriority, node);
    writer->SetAttribInt("Limited", m_nLimited, node);
    writer->AddChildInt(node, "ID", m_nCatalogueID);
    writer->AddChildInt(node, "RevisionNum", m_nRevisionNum);
    writer->AddChildString(node, "DownloadPath", m_strDownloadPath);
    writer->AddChildString(node, "StartCycle", m_strStartCycle);
    writer->AddChildString(node, "EndDate", m_strEndDate);
    // An unknown size is written as "-1", which the constructor reads back as -1.
    writer->AddChildString(node, "FileSize", std::to_string(m_nFileSize));
    writer->AddChildString(node, "ExtractedSize", std::to_string(m_nExtractedSize));
    writer->AddChildInt(node, "NumberFiles", m_nNumberFiles);
    writer->AddChildString(node, "Checksum", m_strChecksum);
    writer->AddChildInt(node, "Status", GetStatus());
    writer->AddChildInt(node, "UpdateLocation", m_nUpdateLocation);
}

void CSubscriptionItem::SetStatus(int status)
{
    // The exchange swaps and compares in one step, so when two threads set the same new state only
    // one of them calls the observer. The call may come with the item's lock held, as from
    // MergeIfNewer.
    if (m_nStatus.exchange(status) != status && m_statusObserver)
        m_statusObserver(status);
}

void CSubscriptionItem::SetFailure(std::string why)
{
    const CSingleLock lock = ScopedLock();
    m_strFailure = std::move(why);
}

std::string CSubscriptionItem::TakeFailure()
{
    const CSingleLock lock = ScopedLock();
    // Reading and clearing happen under one lock, so a reason is handed out once even when two
    // threads ask.
    return std::exchange(m_strFailure, {});
}

void CSubscriptionItem::KeepUntilThereIsRoom(std::string why)
{
    // The reason is stored before the flag is raised, so a thread that sees the flag finds the
    // text already there.
    SetFailure(std::move(why));
    m_bKeptForRoom = true;
    m_nUpdateAvailable = 1;
}

bool CSubscriptionItem::IsSameItem(const CSubscriptionItem& other) const
{
    return m_nID == other.m_nID && m_nCatalogueID == other.m_nCatalogueID;
}

// Takes no lock; its callers hold this item's. State, progress, download slot, media path, failure
// text and the kept-for-room flag stay as they are.
void CSubscriptionItem::CopyDocumentFields(const CSubscriptionItem& other)
{
    m_nProductID = other.m_nProductID;
    m_nID = other.m_nID;
    m_nFileType = other.m_nFileType;
    m_strDataType = other.m_strDataType;
    m_strName = other.m_strName;
    m_strFilename = other.m_strFilename;
    m_strInstallPath = other.m_strInstallPath;
    m_nPriority = other.m_nPriority;
    m_nLimited = other.m_nLimited;
    m_nCatalogueID = other.m_nCatalogueID;
    m_nRevisionNum = other.m_nRevisionNum;
    m_strDownloadPath = other.m_strDownloadPath;
    m_strStartCycle = other.m_strStartCycle;
    m_strEndDate = other.m_strEndDate;
    m_nFileSize = other.m_nFileSize;
    m_nExtractedSize = other.m_nExtractedSize;
    m_nNumberFiles = other.m_nNumberFiles;
    m_strChecksum = other.m_strChecksum;
    m_nUpdateLocation = other.m_nUpdateLocation;
}

void CSubscriptionItem::CopyFrom(CSubscriptionItem& other)
{
    // Only this item is locked, so the caller has to make sure that other does not change
    // meanwhile.
    const CSingleLock lock = ScopedLock();
    CopyDocumentFields(other);
}

void CSubscriptionItem::MergeIfNewer(CSubscriptionItem& other)
{
    const CSingleLock lock = ScopedLock();
    // An equal revision changes nothing either: 7 against 7 returns here, 7 against 8 copies.
    if (m_nRevisionNum >= other.m_nRevisionNum)
        return;
    CopyDocumentFields(other);
    // After the fields, so an observer told of the new state finds the new revision's data in
    // place.
    SetStatus(other.GetStatus());
}

void CSubscriptionItem::WaitUnlocked()
{
    // Taking the lock is the whole wait. It is released again on return, so another thread may
    // hold the item right afterwards.
    const CSingleLock lock = ScopedLock();
}

std::string CSubscriptionItem::GetStatusName() const
{
    if (IsKeptUntilThereIsRoom())
        return kKeptForRoomStatusName;
    return GetItemStatusName(GetStatus(), m_nUpdateAvailable.load());
}

std::string CSubscriptionItem::GetNameProblem() const
{
    // The tests run from general to particular: a path that leads out, then one that names no
    // folder such as ".\", then one of the program's own folders such as "Local\Data". An empty
    // package name is accepted.
    if (!StaysInsideFolder(m_strInstallPath))
        return "the install folder \"" + m_strInstallPath + "\" leads out of the program's data folders";
    const std::string firstFolder = FirstFolderOf(m_strInstallPath);
    if (firstFolder.empty())
        return "it names no install folder, and the data root holds the pilot's own files";
    if (IsProgramOwnFolder(firstFolder))
        return "the install folder \"" + m_strInstallPath + "\" holds the program's own files, not data sets";
    if (!m_strFilename.empty() && !CBinPackageExtractor::IsPlainFileName(m_strFilename))
        return "the package name \"" + m_strFilename + "\" is not a plain file name";
    return {};
}

std::string CSubscriptionItem::StemOf(std::string name)
{
    // The search goes on from the place of the cut, where the rest has moved up: "map.bin.bin" is
    // cut at 3 to "map.bin", then at 3 again to "map". The match is case-sensitive, so ".BIN"
    // stays.
    for (std::size_t at = name.find(".bin"); at != std::string::npos; at = name.find(".bin", at))
        name.erase(at, 4);
    return name;
}
