#include "DataFileFolders.h"

#include "DataFileAccess.h"

std::string CDataFileFolders::GetDataFileFolder(int fileId) const
{
    return theDataFileAccess ? theDataFileAccess->GetDataFileFolder(fileId) : std::string();
}
