// A downloaded NEXRAD picture: read, its frame cut off and its background
// made transparent.

#include "FuzzFolder.h"
#include "GDImage.h"
#include "NexradFile.h"

#include <gd.h>

#include <cstdarg>
#include <memory>

namespace {

void Quiet(int, const char*, va_list) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& root = FuzzFolder();
    gdSetErrorMethod(Quiet);  // libpng complains about every bad block
    WriteFuzzFile("WeatherCharts/nexrad/xnxreg05.png", data, size);
    const CNexradFile file(root, "nexrad", "xnxreg05.png");
    const std::unique_ptr<CGDImage> image(file.LoadImage());
    return 0;
}
