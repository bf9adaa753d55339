#pragma once
// Where the installed data files lie, as the data-file access of the
// navigation database knows it from the subscription catalogue. The image
// toolkit sits below the navigation database, so the application hands this
// in; the toolkit never reaches for it.

#include <string>

class IDataFileFolders {
public:
    virtual ~IDataFileFolders() = default;
    // The first folder level of the data file's catalogue folder, up to and
    // including its backslash ("Data\"); empty when the file is unknown.
    virtual std::string GetDataFileFolder(int fileId) const = 0;
};
