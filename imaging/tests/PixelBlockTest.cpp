// A map picture's pixels are mapped on their own: the mapping, all of it put
// in at once, ends at the small page of the picture's last byte. A picture
// kept for its size alone is mapped with nothing put in.

#include "PixelBlock.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

TEST(PixelBlock, AMappedPictureHoldsNoPagePastItsLastByte)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // A window's build picture (10.2 MB, 1.8 MB short of a huge page), and
    // one a byte past 4 MB.
    for (const std::size_t bytes : {std::size_t(1834) * 1459 * 4, std::size_t(4) * 1024 * 1024 + 1}) {
        SCOPED_TRACE(bytes);
        int* const block = AllocatePixelBlock(bytes, EPixelUse::Drawn);
        ASSERT_NE(block, nullptr);
        auto* const end = reinterpret_cast<std::uint8_t*>(block) + (bytes + page - 1) / page * page;
        end[-1] = 1;
        EXPECT_EQ(msync(end - page, page, MS_ASYNC), 0) << "the last page is the picture's";
        errno = 0;
        EXPECT_EQ(msync(end, page, MS_ASYNC), -1) << "the page after it is not mapped";
        EXPECT_EQ(errno, ENOMEM);
        FreePixelBlock(block, bytes, EPixelUse::Drawn);
    }
}

// A picture's size alone, small or large, holds no memory and is not
// counted among the bytes held; a page written holds memory, the others
// still none.
TEST(PixelBlock, ABlockForASizeAloneHoldsNoMemoryUntilWritten)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const auto residentPages = [page](const int* block, std::size_t bytes) {
        std::vector<unsigned char> resident((bytes + page - 1) / page);
        EXPECT_EQ(mincore(const_cast<int*>(block), bytes, resident.data()), 0);
        return std::count_if(resident.begin(), resident.end(), [](unsigned char flags) { return flags & 1; });
    };
    for (const std::size_t bytes : {std::size_t(300) * 200 * 4, std::size_t(1834) * 1459 * 4}) {
        SCOPED_TRACE(bytes);
        const std::size_t held = PixelBlockBytesHeld();
        int* const block = AllocatePixelBlock(bytes, EPixelUse::SizeOnly);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(PixelBlockBytesHeld(), held);
        EXPECT_EQ(residentPages(block, bytes), 0);
        EXPECT_EQ(block[bytes / sizeof(int) - 1], 0);
        block[0] = 1;
        EXPECT_GE(residentPages(block, bytes), 1);
        EXPECT_LT(residentPages(block, bytes) * page, bytes / 2);
        FreePixelBlock(block, bytes, EPixelUse::SizeOnly);
        EXPECT_EQ(PixelBlockBytesHeld(), held);
    }
}

} // namespace
