#pragma once
// The benchmarks' made-up data set (SyntheticNavSet.h), written into a folder
// of its own below the temporary folder and removed with the object. A set
// that cannot be written ends the program with a message: there is nothing to
// measure without it.

#include "SyntheticNavSet.h"

#include <filesystem>
#include <memory>
#include <string>

class CDataFileAccess;

class CSyntheticNavFolder {
public:
    // name: the folder's name, to which the process id is added.
    CSyntheticNavFolder(const std::string& name, const SSyntheticNavCounts& counts);
    ~CSyntheticNavFolder();
    CSyntheticNavFolder(const CSyntheticNavFolder&) = delete;
    CSyntheticNavFolder& operator=(const CSyntheticNavFolder&) = delete;

    // The data root (and program folder), ending with a separator.
    const std::string& GetDataRoot() const { return m_root; }
    const CDataFileAccess* GetAccess() const { return m_access.get(); }

private:
    std::filesystem::path m_folder;
    std::string m_root;
    std::unique_ptr<CDataFileAccess> m_access;
};
