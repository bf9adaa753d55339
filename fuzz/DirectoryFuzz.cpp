// The airport directory's region files. The first byte picks one of the four
// files of a small region; the rest replaces its content after the container
// header, the others keep the region's own. The region is loaded, every
// section of every airport built, its pictures read, and the set searched.

#include "DataFileWriter.h"
#include "DirectorySample.h"
#include "FileException.h"
#include "FuzzFolder.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvStateList.h"

#include <iterator>

namespace {

volatile std::size_t g_sink;

void Exercise(CZuriraZaruvAirport& airport)
{
    std::size_t sum = airport.GetGeneralInfoHtml().size() + airport.GetFlightOperationsHtml().size() +
                      airport.GetFrequenciesHtml().size() + airport.GetTrafficPatternHtml().size() +
                      airport.GetAirportFinderHtml().size() + airport.GetCustomsHtml("/").size() +
                      airport.GetFssHtml().size() + airport.GetFuelPricesHtml(1765000000).size();
    try {
        airport.GetDiagramImage();
        for (int i = 0; i < airport.GetAirspaceCount(); ++i)
            airport.GetAirspaceImage(i);
    } catch (const CFileException&) {
        // A picture file that is no data file is the page's to report.
    }
    g_sink = sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string folder = FuzzFolder() + "FG/";
    const std::size_t pick = data[0] % std::size(kDirectoryFiles);
    for (std::size_t i = 0; i < std::size(kDirectoryFiles); ++i)
        WriteDataFile(folder + kDirectoryFiles[i],
                      i == pick ? Bytes(data + 1, data + size) : DirectorySampleContent(int(i)));
    CZuriraZaruvStateList set;
    set.LoadState(folder, "WA");
    for (int r = 0; r < set.GetSize(); ++r)
        for (int a = 0; a < set.At(r)->GetAirportList().GetSize(); ++a)
            Exercise(*set.At(r)->GetAirportList().At(a));
    g_sink = set.SearchByText("S")->GetSize() + set.SearchByFields("KSEA", "A", "S", "wa")->GetSize();
    return 0;
}
