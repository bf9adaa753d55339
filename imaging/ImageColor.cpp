#include "ImageColor.h"

#include "BlockWriter.h"
#include "File.h"

#include <cstdio>

void CImageColor::Write(CFile& file) const
{
    CBlockWriter writer;
    writer.WriteInt32(m_nColor);
    file.Write(writer.GetBytes().data(), static_cast<unsigned>(writer.GetLength()));
}

std::string CImageColor::Trace() const
{
    char line[64];
    std::snprintf(line, sizeof line, "[%02X%02X%02X]  -  %d\n", (m_nColor >> 16) & 0xFF, (m_nColor >> 8) & 0xFF,
                  m_nColor & 0xFF, m_nCount);
    return line;
}
