#include "NavBytes.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace {

// Large blocks are mapped on huge-page boundaries, with the ends of the
// mapping given back: every byte of a block must stay the block's through
// every size it grows to, the heap's and the mapped ones.
TEST(DefaultInitAllocator, BlocksKeepTheirBytesAcrossTheHeapAndHugePageSizes)
{
    NavBytes bytes;
    const std::size_t sizes[] = {kMappedBlockBytes - 1, kMappedBlockBytes, kHugePageBytes + 1};
    for (const std::size_t size : sizes) {
        const std::size_t filled = bytes.size();
        bytes.resize(size);
        for (std::size_t i = filled; i < size; ++i)
            bytes[i] = static_cast<unsigned char>(i * 7 + i / 251);
        if (size >= kMappedBlockBytes) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes.data()) % kHugePageBytes, 0u) << size;
        }
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < size; ++i)
            wrong += bytes[i] != static_cast<unsigned char>(i * 7 + i / 251);
        EXPECT_EQ(wrong, 0u) << size;
    }
}

// A block holds no memory past the small page of its last byte, however far
// that is from the next huge-page boundary.
TEST(DefaultInitAllocator, ABlockIsMappedOnlyAsFarAsItsLastPage)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = kHugePageBytes + 3 * page + 1;
    NavBytes bytes(size);
    unsigned char* const end = bytes.data() + 4 * page + kHugePageBytes;
    EXPECT_EQ(msync(end - page, page, MS_ASYNC), 0) << "the last page is the block's";
    errno = 0;
    EXPECT_EQ(msync(end, page, MS_ASYNC), -1) << "the page after it is not mapped";
    EXPECT_EQ(errno, ENOMEM);
}

// A mapped block is filled whole as soon as it is taken, so its pages are all
// put in at once, before anything is written to it.
TEST(DefaultInitAllocator, AMappedBlockIsInPlaceBeforeItIsWritten)
{
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = kMappedBlockBytes + 5 * page;
    NavBytes bytes(size);
    std::vector<unsigned char> resident(size / page);
    ASSERT_EQ(mincore(bytes.data(), size, resident.data()), 0);
    std::size_t missing = 0;
    for (const unsigned char flags : resident)
        missing += (flags & 1) == 0;
    EXPECT_EQ(missing, 0u);
}

} // namespace
