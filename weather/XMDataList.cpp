#include "XMDataList.h"

#include "AppMessages.h"
#include "DirInfo.h"
#include "File.h"
#include "IApplication.h"
#include "Path.h"
#include "Token.h"
#include "XMCurrent.h"
#include "XMDataBlock.h"
#include "XMDataFile.h"
#include "XMProductKinds.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

namespace {

bool EndsWithSeparator(const std::string& folder)
{
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

// A listed file that has turned into something else (a pipe would block the
// open) is not read.
bool IsRegularFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(NativePath(path), error);
}

} // namespace

void LogXMDataFolder(const std::string& text)
{
    try {
        WriteDebugLog(text);
    } catch (const std::exception&) {
        // No log file to write to; the poll goes on.
    }
}

CXMDataList::CXMDataList(const std::string& folder, CXMCurrent* store)
    : m_folder(folder.empty() || EndsWithSeparator(folder) ? folder : folder + "\\")
    , m_pStore(store)
    , m_pause(Sleep)
{
}

CXMDataList::~CXMDataList()
{
    DeleteAll();
}

CXMDataFile* CXMDataList::GetFile(int index) const
{
    return static_cast<CXMDataFile*>(GetAt(index));
}

void CXMDataList::ScanFolder()
{
    for (int i = 0; i < GetSize(); ++i)
        GetFile(i)->m_seen = false;

    // No folder set: nothing is listed (an empty prefix would be the
    // program's working folder).
    if (!m_folder.empty()) {
        const CDirInfo snapshot(m_folder, "*.X01", "");
        for (int item = 0; item < snapshot.GetItemCount(); ++item) {
            std::string name;
            std::string relativePath;
            std::uint64_t sizeBytes = 0;
            // Only the folder's own files; sub-folders are not the receiver's.
            if (!snapshot.GetItem(item, name, relativePath, sizeBytes) || name.empty() || !relativePath.empty())
                continue;
            bool listed = false;
            for (int i = 0; i < GetSize() && !listed; ++i) {
                if (GetFile(i)->m_name == name) {
                    GetFile(i)->m_seen = true;
                    listed = true;
                }
            }
            if (!listed)
                Add(new CXMDataFile(name));
        }
    }

    for (int i = GetSize() - 1; i >= 0; --i) {
        if (!GetFile(i)->m_seen) {
            delete GetFile(i);
            RemoveAt(i);
        }
    }
}

void CXMDataList::Poll()
{
    ScanFolder();
    m_pause(kSettleMs);
    int handedOn = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CXMDataFile& file = *GetFile(i);
        if (file.m_processed)
            continue;
        file.m_processed = true;
        if (!HandleFile(file, handedOn))
            return;
    }
}

bool CXMDataList::ReadFile(const std::string& name, std::vector<std::uint8_t>& bytes) const
{
    const std::string path = m_folder + name;
    if (!IsRegularFile(path))
        return false;
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
            return false;
        const std::uint64_t length = file.GetLength();
        if (length == 0)
            return false;
        if (length > kMaxFileBytes) {
            LogXMDataFolder("XM product file " + name + " of " + std::to_string(length) + " bytes is too large");
            return false;
        }
        bytes.resize(std::size_t(length));
        bytes.resize(file.Read(bytes.data(), unsigned(length)));
        file.Close();
    } catch (const CFileException&) {
        return false;
    } catch (const std::bad_alloc&) {
        LogXMDataFolder("XM product file " + name + ": no memory to read it");
        return false;
    }
    return !bytes.empty();
}

bool CXMDataList::HandleFile(CXMDataFile& file, int& handedOn)
{
    int code = 0;
    CXMDataBlock* product = nullptr;
    {
        std::vector<std::uint8_t> bytes;
        if (!ReadFile(file.m_name, bytes))
            return true;
        CXMDataBlock::SetLogSource(file.m_name);
        try {
            product = CreateProduct(bytes.data(), bytes.size(), code);
        } catch (const std::bad_alloc&) {
            product = nullptr;
        }
        CXMDataBlock::SetLogSource("");
        if (!product) {
            LogXMDataFolder("XM product file " + file.m_name + " of type " + std::to_string(std::int8_t(bytes[0]))
                            + " is not read");
            return true;
        }
    }

    // Read before filing: the store may delete an older product at once.
    const std::int32_t time = product->m_time;
    const SXMProductKind* kind = FindXMKindByCode(code);
    const bool winds = kind && kind->filing == EXMFiling::kWinds;
    if (!m_pStore || !(product->IsCurrent() || (winds && product->m_valid))) {
        if (m_pStore)
            m_pStore->SetNewestProductTime(time);
        delete product;
        return true;
    }
    if (product->m_damaged) {
        LogXMDataFolder("XM product file " + file.m_name + " is damaged; the product held stays");
        m_pStore->SetNewestProductTime(time);
        delete product;
        return true;
    }
    m_pStore->StoreProduct(code, product);
    m_pStore->SetNewestProductTime(time);
    if (IApplication* app = AfxGetApp())
        app->PostThreadMessage(WM_APP_XM_PRODUCT, 0, code);
    return ++handedOn < kMaxProductsPerPoll;
}

CXMDataBlock* CXMDataList::CreateProduct(const std::uint8_t* block, std::size_t length, int& code)
{
    code = 0;
    if (!block || length == 0)
        return nullptr;
    const SXMProductKind* kind = FindXMKindByType(std::int8_t(block[0]));
    if (!kind || !kind->create)
        return nullptr;
    code = kind->code;
    return kind->create(block, length);
}
