#pragma once
// The pages, drawings and edge strips of the chart data files are stored as
// an int32 size and that many bytes of a compact image.

#include <cstdint>
#include <string>

class CChartFileReader;
class CGDImage;

// Reads the size and the image at the reader's position; throws as below.
CGDImage* ReadImageBlock(CChartFileReader& reader);

// Opens the data file at path, reads the image whose size field lies offset
// bytes past the header, and answers it, owned by the caller. Throws
// CFileException when the file is missing, not a data file, cut short at the
// image or the bytes are no image.
CGDImage* LoadDataFileImage(const std::string& path, std::int32_t offset);
