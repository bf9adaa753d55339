#include "BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

namespace {

// Every 256th byte and the last: enough to show any two blocks overlapping.
void FillPattern(void* block, std::size_t bytes, unsigned char seed)
{
    auto* p = static_cast<unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; i += 256)
        p[i] = static_cast<unsigned char>(seed + i / 4093);
    p[bytes - 1] = seed;
}

std::size_t Wrong(const void* block, std::size_t bytes, unsigned char seed)
{
    const auto* p = static_cast<const unsigned char*>(block);
    std::size_t wrong = p[bytes - 1] != seed;
    for (std::size_t i = 0; i < bytes - 1; i += 256)
        wrong += p[i] != static_cast<unsigned char>(seed + i / 4093);
    return wrong;
}

// Blocks under a huge page share one mapping, each keeps its own bytes, a
// freed stretch is taken again, and a mapping whose blocks are all given
// back is given back itself.
TEST(BlockPool, BlocksSharePagesKeepTheirBytesAndGoBack)
{
    const std::size_t mappedBefore = GetPooledMappedBytes(), usedBefore = GetPooledUsedBytes();
    constexpr std::size_t kBytes = 600 * 1024 + 5;
    std::vector<void*> blocks;
    for (unsigned char seed = 0; seed < 3; ++seed) {
        blocks.push_back(TakePooledBlock(kBytes));
        FillPattern(blocks.back(), kBytes, seed);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks.back()) % 64, 0u);
    }
    EXPECT_EQ(GetPooledMappedBytes() - mappedBefore, kHugePageBytes) << "three blocks of 600 kB fill one huge page";
    for (unsigned char seed = 0; seed < 3; ++seed)
        EXPECT_EQ(Wrong(blocks[seed], kBytes, seed), 0u) << int(seed);

    GivePooledBlock(blocks[1], kBytes);
    void* again = TakePooledBlock(kBytes - 100);
    EXPECT_EQ(again, blocks[1]) << "the freed stretch is taken again";
    FillPattern(again, kBytes - 100, 7);
    EXPECT_EQ(Wrong(blocks[0], kBytes, 0), 0u);
    EXPECT_EQ(Wrong(blocks[2], kBytes, 2), 0u);

    void* large = TakePooledBlock(kHugePageBytes + 1);
    FillPattern(large, kHugePageBytes + 1, 9);
    EXPECT_EQ(GetPooledMappedBytes() - mappedBefore, 3 * kHugePageBytes)
        << "a block larger than the room left maps more";

    for (void* block : {blocks[0], again, blocks[2]})
        GivePooledBlock(block, block == again ? kBytes - 100 : kBytes);
    EXPECT_EQ(GetPooledMappedBytes() - mappedBefore, 2 * kHugePageBytes) << "the emptied mapping is given back";
    EXPECT_EQ(Wrong(large, kHugePageBytes + 1, 9), 0u);
    GivePooledBlock(large, kHugePageBytes + 1);
    EXPECT_EQ(GetPooledMappedBytes(), mappedBefore);
    EXPECT_EQ(GetPooledUsedBytes(), usedBefore);
}

// Lists open on several threads at once: blocks taken and given back in
// turn never overlap.
TEST(BlockPool, ThreadsTakeAndGiveAtOnce)
{
    const std::size_t mappedBefore = GetPooledMappedBytes();
    std::vector<std::thread> threads;
    std::vector<std::size_t> wrong(4, 0);
    for (unsigned char t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            std::vector<std::pair<void*, std::size_t>> held;
            for (int round = 0; round < 24; ++round) {
                const std::size_t bytes = 130 * 1024 + std::size_t(round) * 37 * 1024 + t;
                held.emplace_back(TakePooledBlock(bytes), bytes);
                FillPattern(held.back().first, bytes, static_cast<unsigned char>(t * 50 + round));
                if (round % 3 == 2 && held[held.size() / 2].first) {
                    const auto [block, size] = held[held.size() / 2];
                    wrong[t] += Wrong(block, size, static_cast<unsigned char>(t * 50 + int(held.size() / 2)));
                    GivePooledBlock(block, size);
                    held[held.size() / 2].first = nullptr;
                }
            }
            for (std::size_t i = 0; i < held.size(); ++i) {
                if (!held[i].first)
                    continue;
                wrong[t] += Wrong(held[i].first, held[i].second, static_cast<unsigned char>(t * 50 + int(i)));
                GivePooledBlock(held[i].first, held[i].second);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<std::size_t>(4, 0));
    EXPECT_EQ(GetPooledMappedBytes(), mappedBefore);
}

// Vectors of the allocator take small blocks from the heap and large ones
// from the pool, and give them back as they grow.
TEST(BlockPool, AllocatorTakesLargeBlocksFromThePool)
{
    const std::size_t usedBefore = GetPooledUsedBytes();
    PooledNavBytes bytes(1000);
    EXPECT_EQ(GetPooledUsedBytes(), usedBefore);
    bytes.resize(kMappedBlockBytes);
    EXPECT_EQ(GetPooledUsedBytes() - usedBefore, kMappedBlockBytes);
    bytes = PooledNavBytes();
    EXPECT_EQ(GetPooledUsedBytes(), usedBefore);
}

} // namespace
