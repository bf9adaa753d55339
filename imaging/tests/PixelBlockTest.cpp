// A map picture's pixels are mapped on their own: the mapping, all of it put
// in at once, ends at the small page of the picture's last byte.

#include "PixelBlock.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace {

TEST(PixelBlock, AMappedPictureHoldsNoPagePastItsLastByte)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // A window's build picture (10.2 MB, 1.8 MB short of a huge page), and
    // one a byte past 4 MB.
    for (const std::size_t bytes : {std::size_t(1834) * 1459 * 4, std::size_t(4) * 1024 * 1024 + 1}) {
        SCOPED_TRACE(bytes);
        int* const block = AllocatePixelBlock(bytes);
        ASSERT_NE(block, nullptr);
        auto* const end = reinterpret_cast<std::uint8_t*>(block) + (bytes + page - 1) / page * page;
        end[-1] = 1;
        EXPECT_EQ(msync(end - page, page, MS_ASYNC), 0) << "the last page is the picture's";
        errno = 0;
        EXPECT_EQ(msync(end, page, MS_ASYNC), -1) << "the page after it is not mapped";
        EXPECT_EQ(errno, ENOMEM);
        FreePixelBlock(block, bytes);
    }
}

} // namespace
