#include "DataFileAccess.h"

#include "DataFileLog.h"
#include "FileMaster.h"
#include "Path.h"
#include "SecureFile.h"
#include "SubRecord.h"

#include <filesystem>

CDataFileAccess* theDataFileAccess = nullptr;

CDataFileAccess::CDataFileAccess(const std::string& programFolder)
{
    m_catalogue.Load(JoinPath(programFolder, "Services\\Quazel\\subdata.dat"));
}

std::unique_ptr<CSecureFile> CDataFileAccess::OpenDataFile(const std::string& path, unsigned openFlags) const
{
    auto file = std::make_unique<CSecureFile>();
    try {
        file->OpenDataFile(path, 1, openFlags);
    } catch (const CFileException&) {
        // A missing data set is normal; a file that is there but is no data
        // file is worth a line.
        std::error_code error;
        if (std::filesystem::is_regular_file(NativePath(path), error))
            LogBadDataFile(path, "no data-file header of version 2");
        throw;
    }
    return file;
}

std::unique_ptr<CSecureFile> CDataFileAccess::OpenDataFileById(std::int32_t fileId, const std::string& base,
                                                               const std::string& fileName) const
{
    return OpenDataFile(GetDataFilePath(fileId, base, fileName));
}

std::string CDataFileAccess::GetDataFilePath(std::int32_t fileId, const std::string& base,
                                             const std::string& fileName) const
{
    return JoinPath(base, GetDataFileFolderPath(fileId) + "\\" + fileName);
}

std::unique_ptr<CSecureFile> FindDataFile(const CDataFileAccess* access, const std::string& path)
{
    if (!access)
        return nullptr;
    try {
        return access->OpenDataFile(path);
    } catch (const CFileException&) {
        return nullptr;   // no such data set
    }
}

std::unique_ptr<CSecureFile> FindDataFileById(const CDataFileAccess* access, std::int32_t fileId,
                                              const std::string& base, const std::string& fileName)
{
    return access ? FindDataFile(access, access->GetDataFilePath(fileId, base, fileName)) : nullptr;
}

std::string CDataFileAccess::GetDataFileFolder(std::int32_t fileId) const
{
    const std::string folder = GetDataFileFolderPath(fileId);
    const size_t slash = folder.find('\\');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::string CDataFileAccess::GetDataFileFolderPath(std::int32_t fileId) const
{
    const CFileMaster* file = m_catalogue.FindFileMaster(fileId);
    return file ? file->m_strInstallFolder : std::string();
}

std::string CDataFileAccess::GetDataFileName(std::int32_t fileId) const
{
    const CFileMaster* file = m_catalogue.FindFileMaster(fileId);
    return file ? file->m_strName : std::string();
}

std::string CDataFileAccess::GetDataFileDescription(std::int32_t fileId) const
{
    const CFileMaster* file = m_catalogue.FindFileMaster(fileId);
    return file ? file->m_strFileName : std::string();
}

std::int32_t CDataFileAccess::GetDataFileNumber2(std::int32_t fileId) const
{
    const CFileMaster* file = m_catalogue.FindFileMaster(fileId);
    return file ? file->m_nFileType : -1;
}

std::int32_t CDataFileAccess::GetDataFileNumber3(std::int32_t fileId) const
{
    const CFileMaster* file = m_catalogue.FindFileMaster(fileId);
    return file ? file->m_nPriority : 10;
}

std::string CDataFileAccess::GetSubscriptionName(std::int32_t subscriptionId) const
{
    const CSubRecord* record = m_catalogue.FindSubscription(subscriptionId);
    return record ? record->m_strName : std::string();
}

std::int32_t CDataFileAccess::GetSubscriptionType(std::int32_t subscriptionId) const
{
    const CSubRecord* record = m_catalogue.FindSubscription(subscriptionId);
    return record ? record->m_nType : 0;
}
