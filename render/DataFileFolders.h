#pragma once
// The data files' folders as the installed catalogue gives them, for the
// tile file lists of the image toolkit.

#include "IDataFileFolders.h"

class CDataFileFolders : public IDataFileFolders {
public:
    // Empty while no catalogue is loaded.
    std::string GetDataFileFolder(int fileId) const override;
};
