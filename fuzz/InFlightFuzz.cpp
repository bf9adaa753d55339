// The in-flight page layout file: read into the page list (every page, its
// tiles and their block settings), and when it reads, written back and read
// again.

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "TileList.h"

namespace {

volatile int g_sink;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteFuzzFile("Local/InFlight.xml", data, size);
    const std::string path = FuzzFolder() + "/Local/InFlight.xml";
    CTileList pages;
    pages.SetFilePath(path);
    if (pages.Load(nullptr) == CTileList::LoadResult::Read && pages.Save()) {
        CTileList again;
        again.SetFilePath(path);
        g_sink = static_cast<int>(again.Load(nullptr)) + again.GetSize();
    }
    g_sink = pages.GetSize() + static_cast<int>(pages.GetLoadError().size());
    return 0;
}
