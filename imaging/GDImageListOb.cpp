#include "GDImageListOb.h"

#include "File.h"
#include "FileValues.h"
#include "GDImage.h"

bool CGDImageListOb::ReadEntry(CFile& file)
{
    m_nPosition = static_cast<std::int64_t>(file.GetPosition());
    std::int32_t length = 0;
    if (!ReadFileInt32(file, length) || length < 0 || std::uint64_t(length) > RemainingFileBytes(file))
        return false;
    file.Seek(length, CFile::current);
    return true;
}

CGDImage* CGDImageListOb::LoadImage(CFile& file) const
{
    auto* image = new CGDImage;
    if (m_nPosition < 0)
        return image;
    file.Seek(m_nPosition, CFile::begin);
    std::int32_t length = 0;
    if (!ReadFileInt32(file, length) || length < 0 || std::uint64_t(length) > RemainingFileBytes(file))
        return image;
    ImageBytes blob(static_cast<std::size_t>(length));
    if (file.Read(blob.data(), static_cast<unsigned>(blob.size())) == blob.size())
        image->DecodeCompact(blob.data(), blob.size());
    return image;
}
