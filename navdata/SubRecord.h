#pragma once
// One subscription product of the catalogue and the data files it comprises.

#include "CoreObject.h"

#include <cstdint>
#include <string>
#include <vector>

class CSubRecord : public CCoreObject {
public:
    CSubRecord() = default;

    bool HasFile(std::int32_t fileId) const;

    std::int32_t m_nSubscriptionId = -1;
    std::int32_t m_nNumber2 = 0;    // kept as read
    std::int32_t m_nNumber3 = 0;    // kept as read
    std::string m_strName;
    std::vector<std::uint32_t> m_fileIds;
    std::int32_t m_nProductNumber = 0;
    std::int32_t m_nFlags = 0;      // kept as read
    std::int32_t m_nExclusion = 0;
    std::int32_t m_nType = 0;
};
