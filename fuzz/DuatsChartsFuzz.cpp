// A chart catalogue that comes with the program, as the weather-graphics
// request reads it: its charts listed, each selected, and the session's
// picture steps built for them with their loop frames.

#include "DWeatherGraphics.h"
#include "FuzzFolder.h"
#include "ProcessList.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"

#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    static const bool charts = std::filesystem::create_directories(folder + "/WeatherCharts");
    (void)charts;
    WriteFuzzFile("Services/DUATS/Graphics/MapsW.txt", data, size);
    CDWeatherGraphics request(folder + "/", folder + "/");
    request.SetGraphicType(12);
    for (int i = 0; i < request.GetCharts()->GetSize(); ++i)
        request.GetCharts()->GetChart(i)->SetSelected(true);
    request.SetLoop(true);
    CProcessList* steps = request.BuildScript();
    volatile int count = steps->GetSize();
    (void)count;
    SafeDeleteList(steps);
    std::error_code error;
    std::filesystem::remove_all(folder + "/WeatherCharts", error);
    std::filesystem::create_directories(folder + "/WeatherCharts", error);
    return 0;
}
