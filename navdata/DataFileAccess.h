#pragma once
// Every installed data set is reached through here: a numeric file id gives
// the folder the catalogue installs that file to, and data files open as
// data-file containers. The catalogue lies in the program folder under
// "Services\Quazel\subdata.dat" and is read once, at construction.

#include "CoreObject.h"
#include "SubscribeList.h"

#include <cstdint>
#include <memory>
#include <string>

class CSecureFile;

class CDataFileAccess : public CCoreObject {
public:
    // programFolder may end with a separator or not. A missing or unusable
    // catalogue leaves every lookup at its default.
    explicit CDataFileAccess(const std::string& programFolder);

    // Opens a data file and reads its container header (version 2), positioned
    // at the end of the header. Throws CFileException with the cause
    // fileNotFound when the file is missing or not a data file; the second
    // case is logged.
    std::unique_ptr<CSecureFile> OpenDataFile(const std::string& path, unsigned openFlags = 0) const;
    // Opens base / the file's install folder / fileName; base is a data root,
    // with or without its trailing separator. An id the catalogue lacks leaves
    // the folder out (base / fileName).
    std::unique_ptr<CSecureFile> OpenDataFileById(std::int32_t fileId, const std::string& base,
                                                  const std::string& fileName) const;
    // The path OpenDataFileById opens.
    std::string GetDataFilePath(std::int32_t fileId, const std::string& base, const std::string& fileName) const;

    // The install folder up to and including its first backslash ("US\" of
    // "US\Vector"); empty when it has none or the id is unknown.
    std::string GetDataFileFolder(std::int32_t fileId) const;
    // The whole install folder; empty for an unknown id.
    std::string GetDataFileFolderPath(std::int32_t fileId) const;
    // The data set's name; empty for an unknown id.
    std::string GetDataFileName(std::int32_t fileId) const;
    // The file-name field; empty for an unknown id.
    std::string GetDataFileDescription(std::int32_t fileId) const;
    // The file type; -1 for an unknown id.
    std::int32_t GetDataFileNumber2(std::int32_t fileId) const;
    // The priority; 10 for an unknown id.
    std::int32_t GetDataFileNumber3(std::int32_t fileId) const;
    // The catalogue's own data-file records.
    const CCoreList& GetCatalogFileList() const { return m_catalogue.GetFileList(); }
    const CSubscribeList& GetCatalogue() const { return m_catalogue; }

    // Empty for an unknown id.
    std::string GetSubscriptionName(std::int32_t subscriptionId) const;
    // 0 for an unknown id.
    std::int32_t GetSubscriptionType(std::int32_t subscriptionId) const;

private:
    CSubscribeList m_catalogue;
};

// The readers' way in: the opened data file, or null where there is no
// access or no such data set (a file that is there but is no data file is
// logged by OpenDataFile).
std::unique_ptr<CSecureFile> FindDataFile(const CDataFileAccess* access, const std::string& path);
std::unique_ptr<CSecureFile> FindDataFileById(const CDataFileAccess* access, std::int32_t fileId,
                                              const std::string& base, const std::string& fileName);

// The one data-file access of the run: set by the application at start-up,
// before the data loader runs, and cleared at shut-down. Null means no data.
extern CDataFileAccess* theDataFileAccess;
