#include "HTMLBlock.h"

void CHTMLBlock::SetData(std::string name, std::vector<char> bytes)
{
    m_strName = std::move(name);
    m_nSize = static_cast<std::int32_t>(bytes.size());
    m_data = std::move(bytes);
    m_data.push_back('\0');
}
