#include "SubRecord.h"

#include <algorithm>

bool CSubRecord::HasFile(std::int32_t fileId) const
{
    return std::find(m_fileIds.begin(), m_fileIds.end(), static_cast<std::uint32_t>(fileId)) != m_fileIds.end();
}
