// The installed chart data: plate books, airport diagrams, directory books
// (new and old index) and scanned charts. The first byte picks the kind; an
// int32 after it gives the length of the index, whose bytes follow, and the
// rest is the page, image or tile file. Each file gets a sound container
// header in front, so the readers see the bytes as their own data.

#include "AFDBook.h"
#include "AptDiagramList.h"
#include "FileException.h"
#include "FuzzFolder.h"
#include "GDImage.h"
#include "Plate.h"
#include "PlateBook.h"
#include "RasterChart.h"
#include "SecureFile.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace {

// Results are added to volatile variables so that the compiler cannot drop the calls that produced
// them.
volatile long g_sink;
volatile double g_sinkValue;

// Puts the bytes behind a container header, which must be written before them. If the file cannot
// be opened nothing is written, and the reader then meets a missing file.
void WriteDataFile(const std::string& relativePath, const std::uint8_t* data, std::size_t size)
{
    const std::string path = FuzzFolder() + "/" + relativePath;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    CSecureFile file;
    file.SetName("2026:01:22");
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        return;
    file.WriteHeader();
    file.Write(data, static_cast<unsigned>(size));
    file.Close();
}

// Takes ownership of the image and deletes it. Null is accepted, so a loader's result can be
// passed straight in.
void Keep(const CGDImage* image)
{
    if (image)
        g_sink = g_sink + image->GetWidth() + image->GetHeight();
    delete image;
}

void ReadPlateBook()
{
    CPlateBook book;
    if (!book.Load(FuzzFolder() + "/", "NW1", false))
        return;
    g_sink = g_sink + static_cast<long>(book.GetValidToText().size());
    // At most three plates are read, which bounds the time one input can take however many the
    // index claims.
    for (int i = 0; i < book.GetSize() && i < 3; ++i) {
        const SImagePoint pixel = book.GetAt(i)->PointToPixel(CChartPoint(47.45, -122.3));
        g_sink = g_sink + pixel.x + pixel.y;
        // These two exceptions are accepted answers to bad page data. One of another type leaves
        // the function and stops the fuzzer.
        try {
            Keep(book.GetAt(i)->LoadPageImage());
        } catch (const CFileException&) {
        } catch (const std::invalid_argument&) {
        }
    }
}

void ReadDiagrams()
{
    CAptDiagramList list;
    if (!list.LoadIndex(FuzzFolder() + "/"))
        return;
    for (int i = 0; i < list.GetSize() && i < 3; ++i) {
        try {
            // The image is asked for by the name read from the index, so the name lookup is
            // exercised too.
            Keep(list.LoadDiagramImage(list.GetAt(i).name));
        } catch (const CFileException&) {
        }
    }
}

// Serves both index forms. Load is told only "NW", so the index file written for this input
// decides which form is read.
void ReadDirectoryBook()
{
    CAFDBook book;
    if (!book.Load(FuzzFolder() + "/", "NW"))
        return;
    for (int i = 0; i < book.GetAirportCount() && i < 3; ++i)
        g_sink = g_sink + book.FindAirportPage(book.GetAirportIdent(i)) + book.GetAirportPage(i);
    for (int page = 0; page < book.GetPageCount() && page < 3; ++page) {
        try {
            Keep(book.LoadPage(page));
        } catch (const CFileException&) {
        }
    }
}

void ReadRasterChart()
{
    CRasterChart chart;
    try {
        // Load reports failure by throwing, where the other readers here return false.
        chart.Load(FuzzFolder(), "Chart", 1);
    } catch (const CFileException&) {
        return;
    }
    // The pixel found here feeds the conversion back, so both directions run on the same chart
    // data.
    const SImagePoint pixel = chart.PointToPixel(CChartPoint(47.5, -122.5), 2);
    const CChartPoint point = chart.PixelToPoint({pixel.x, pixel.y}, 1);
    g_sinkValue = point.GetLatitude() + chart.GetPixelsPerNm() + chart.GetBoundsArea();
    // The negative start asks for pixels outside the chart. This call stands outside the try
    // block, so an exception from it is not swallowed.
    Keep(chart.BuildRawImage(-10, -10, 60, 50, 0));
}

struct SKind {
    const char* index;
    const char* data;
    void (*read)();
};

// The first byte modulo 5 picks the row: 7 gives row 2, the "NW.HDR2" book. Reordering or adding
// rows changes what saved inputs mean.
const SKind kKinds[] = {
    {"NW1.HDR", "NW1.DAT", ReadPlateBook},
    {"Diagrams/Diagrams.SEI", "Diagrams/Diagrams.SED", ReadDiagrams},
    {"NW.HDR2", "NW.DAT", ReadDirectoryBook},
    {"NW.HDR", "NW.DAT", ReadDirectoryBook},
    {"Chart.SEI2", "Chart.SED", ReadRasterChart},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One byte for the kind and four for the index length are needed before any content.
    if (size < 5)
        return 0;
    const SKind& kind = kKinds[data[0] % std::size(kKinds)];
    std::uint32_t indexLength = 0;
    // Copied bytewise because data + 1 need not be aligned for an integer.
    std::memcpy(&indexLength, data + 1, 4);
    const std::size_t rest = size - 5;
    // The length is cut to what is there. With 15 bytes in all, rest is 10: a length of 4 gives 4
    // index and 6 data bytes, while 1000 gives 10 and an empty data file.
    const std::size_t split = std::min<std::size_t>(indexLength, rest);
    // Removes the previous input's files. A leftover NW.HDR2 could otherwise be read when this
    // input writes NW.HDR.
    std::filesystem::remove_all(FuzzFolder());
    WriteDataFile(kind.index, data + 5, split);
    WriteDataFile(kind.data, data + 5 + split, rest - split);
    kind.read();
    return 0;
}
