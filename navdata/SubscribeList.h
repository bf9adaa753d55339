#pragma once
// The data catalogue "subdata.dat": every data file the program knows, with
// the folder it installs to, and every subscription product with the files it
// comprises. The file is a packed memory file.

#include "CoreList.h"

#include <cstdint>
#include <string>

class CFileMaster;
class CSubRecord;

class CSubscribeList : public CCoreList {
public:
    CSubscribeList() = default;
    // Deletes the subscription records and the data-file records.
    ~CSubscribeList() override;
    CSubscribeList(const CSubscribeList&) = delete;
    CSubscribeList& operator=(const CSubscribeList&) = delete;

    // Reads the catalogue at path into this empty list. A missing file leaves
    // it empty; so does one that fails a check, which is logged. False then.
    bool Load(const std::string& path);

    // The first record with the id, or null.
    CSubRecord* FindSubscription(std::int32_t subscriptionId) const;
    CFileMaster* FindFileMaster(std::int32_t fileId) const;
    // Subscriptions of the type that are sold (product number above 0) and
    // not excluded.
    int CountOfType(std::int32_t type) const;

    // The data-file records in file order; the list keeps them.
    CCoreList& GetFileList() { return m_dataFiles; }
    const CCoreList& GetFileList() const { return m_dataFiles; }

private:
    void Clear();

    CCoreList m_dataFiles;
};
