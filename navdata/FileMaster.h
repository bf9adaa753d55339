#pragma once
// One data file of the catalogue: its numeric id, the folder it installs to
// below a data root ("\"-separated, such as "US\Vector") and its names.

#include "CoreObject.h"

#include <cstdint>
#include <string>

class CFileMaster : public CCoreObject {
public:
    CFileMaster() = default;

    std::int32_t m_nFileId = -1;
    std::int32_t m_nFileType = 0;
    std::int32_t m_nPriority = 0;
    std::int32_t m_nNumber4 = 0;    // kept as read; nothing uses it
    std::string m_strInstallFolder;
    std::string m_strName;          // the data set's name
    std::string m_strFileName;
};
