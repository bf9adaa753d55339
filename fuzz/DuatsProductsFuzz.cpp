// The weather product file that comes with the program, as each abbreviated
// briefing reads it: its products listed and their codes selected.

#include "FuzzFolder.h"
#include "SelectedWeatherItem.h"
#include "SelectedWeatherList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    WriteFuzzFile("Services/DUATS/Graphics/abb.txt", data, size);
    CSelectedWeatherList list;
    list.LoadProducts(folder + "/", nullptr);
    for (int i = 0; i < list.GetSize(); ++i)
        list.SelectCode(list.GetItem(i)->GetCode(), false);
    volatile size_t length = list.GetSelectedCodes().size();
    (void)length;
    return 0;
}
