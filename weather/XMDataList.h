#pragma once
// The product files of the receiver's data folder. Each poll lists the
// folder, reads every file it has not taken up before, and files the current
// products in the store, posting the kind's notification code to the main
// thread for each; a current product whose block is damaged is dropped, so
// the store keeps the one it has. Used by the polling thread alone.

#include "CoreList.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CXMCurrent;
class CXMDataBlock;
class CXMDataFile;

class CXMDataList : public CCoreList {
public:
    // Products handed on per poll; the rest wait for the next one, so the
    // main thread is not flooded after a gap in polling.
    static constexpr int kMaxProductsPerPoll = 4;
    // Time the receiver gets to finish writing a file the scan has just seen.
    static constexpr DWORD kSettleMs = 300;
    // Larger files are not product files; they are passed over unread.
    static constexpr std::uint64_t kMaxFileBytes = 64u << 20;

    // folder is the data folder; a separator is added when it lacks one.
    CXMDataList(const std::string& folder, CXMCurrent* store);
    ~CXMDataList() override;
    CXMDataList(const CXMDataList&) = delete;
    CXMDataList& operator=(const CXMDataList&) = delete;

    // Lists the "*.X01" files of the folder: new names are appended, names
    // gone from the folder are forgotten (a file of the same name arriving
    // later is new).
    void ScanFolder();
    // One poll: the scan, the settling pause, then the new files in list order.
    void Poll();

    // The product read from a block by its first byte, with its kind's code;
    // null (code 0) when the type has no reader.
    static CXMDataBlock* CreateProduct(const std::uint8_t* block, std::size_t length, int& code);

    const std::string& GetFolder() const { return m_folder; }
    CXMDataFile* GetFile(int index) const;
    // Replaces the settling pause (Sleep by default).
    void SetPause(std::function<void(DWORD)> pause) { m_pause = std::move(pause); }

private:
    // Reads a whole file; false when it cannot be read or is empty.
    bool ReadFile(const std::string& name, std::vector<std::uint8_t>& bytes) const;
    // False when the poll has handed on its share of products.
    bool HandleFile(CXMDataFile& file, int& handedOn);

    std::string m_folder;
    CXMCurrent* m_pStore;
    std::function<void(DWORD)> m_pause;
};

// One line in the program's log about the data folder.
void LogXMDataFolder(const std::string& text);
