// A GRIB edition 1 message as a model-grid product carries it.

#include "FuzzInput.h"
#include "XMGrib.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::uint8_t> message = FuzzBytes(data, size);
    const CXMGrib grib(message.data(), message.size());
    volatile double sum = 0;
    if (grib.IsValid()) {
        const long count = long(grib.GetNx()) * grib.GetNy();
        for (long i = -1; i <= count; ++i)
            sum = sum + grib.GetValue(i);
    }
    return 0;
}
