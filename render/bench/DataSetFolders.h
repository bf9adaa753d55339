#pragma once
// The sample data set's catalogue puts the terrain files under "US\".

#include "IDataFileFolders.h"

class DataSetFolders : public IDataFileFolders {
public:
    std::string GetDataFileFolder(int) const override { return "US\\"; }
};
