// Fuzz target for everything that reads product files: the block headers,
// raster decoding, payload decompression, the PPM decoder and every product
// class the data folder's poll creates. Any input must
// end in a result, never in a crash, a hang or an unbounded allocation.

#include "PpmDecoder.h"
#include "XMDataBlock.h"
#include "XMDataList.h"
#include "XMRaster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class CFuzzBlock : public CXMDataBlock {
public:
    using CXMDataBlock::ReadCompressedPayload;
};

// Every stamped time counts as current, so that every block is decoded.
std::time_t Epoch()
{
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    CXMDataBlock::SetClock(Epoch);

    if (data[0] == 0x49) {
        std::vector<unsigned char> out(1 << 16);
        std::size_t expected = out.size();
        PpmDecode(out.data(), expected, data, size);
        return 0;
    }
    switch (GetXMBlockFamily(std::int8_t(data[0]))) {
    case EXMBlockFamily::kRaster:
    case EXMBlockFamily::kRasterLike: {
        const CXMRaster raster(data, size);
        break;
    }
    default: {
        CFuzzBlock block;
        SXMBlockHeader header;
        std::vector<std::uint8_t> payload;
        block.ReadCompressedPayload(data, size, kXMLimitLarge, header, payload);
        break;
    }
    }
    int code = 0;
    delete CXMDataList::CreateProduct(data, size, code);
    return 0;
}
