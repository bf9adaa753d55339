#include "DataFileWriter.h"

#include "Path.h"
#include "SecureFile.h"

#include <filesystem>

void MakeParentFolder(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(ToNativeSeparators(path)).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
}

void WriteDataFile(const std::string& path, const Bytes& content, const SContainerHeader& header)
{
    MakeParentFolder(path);
    CSecureFile file;
    file.SetIds(header.firstId, header.secondId, header.thirdId);
    file.SetName(header.name);
    CFileException error(CFileException::none, path);
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &error))
        throw error;
    file.WriteHeader();
    file.Write(content.data(), static_cast<unsigned>(content.size()));
    file.Close();
}
