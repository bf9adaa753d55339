/*
 * Turns a size-prefixed block into a decoded image; LoadDataFileImage only opens and positions the
 * file, then hands over to ReadImageBlock.
 */
#include "ChartImageBlock.h"

#include "ChartFileReader.h"
#include "GDImage.h"
#include "SecureFile.h"

#include <memory>

CGDImage* LoadDataFileImage(const std::string& path, std::int32_t offset)
{
    CSecureFile file;
    file.OpenDataFile(path, 1, 0);
    file.SeekData(offset);
    CChartFileReader reader(file);
    return ReadImageBlock(reader);
}

CGDImage* ReadImageBlock(CChartFileReader& reader)
{
    const std::vector<std::uint8_t> block = reader.ReadSizedBlock();
    auto image = std::make_unique<CGDImage>();
    if (!image->DecodeCompact(block.data(), block.size()))
        reader.Fail(CFileException::invalidFile);
    // Until this release the unique_ptr frees the image if Fail throws.
    return image.release();
}
