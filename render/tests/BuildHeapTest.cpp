#include "BuildHeap.h"

#include "SanitizerBuild.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

long ThreadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The page faults of a build's worth of small blocks (labels, tips, small
// pictures: 2 MB in 4 KB blocks unless told) made, written and freed on this
// thread.
long FaultsOfSmallBlocks(int count = 512)
{
    const long before = ThreadPageFaults();
    std::vector<void*> blocks;
    for (int i = 0; i < count; ++i) {
        blocks.push_back(std::malloc(4000));
        std::memset(blocks.back(), 1, 4000);
    }
    const long faults = ThreadPageFaults() - before;
    for (void* block : blocks)
        std::free(block);
    return faults;
}

bool SystemPopulatesAtOnce()
{
    void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool populates = madvise(page, 4096, MADV_POPULATE_WRITE) == 0;
    munmap(page, 4096);
    return populates;
}

} // namespace

// A build thread's heap, readied, holds the build's memory: its small blocks
// fault no page in, on the first build and, the memory kept, on the builds
// after it (the readying then finds the pages in place).
TEST(BuildHeap, AReadiedHeapHoldsEveryBuildsSmallBlocksWithoutPageFaults)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    if (!SystemPopulatesAtOnce())
        GTEST_SKIP() << "this system faults pages in only as they are written";
    std::vector<long> faults;
    std::thread([&] {
        for (int build = 0; build < 3; ++build) {
            ReadyBuildHeap();
            faults.push_back(FaultsOfSmallBlocks());
        }
    }).join();
    for (std::size_t build = 0; build < faults.size(); ++build)
        EXPECT_LT(faults[build], 16) << "build " << build;
}

// A heap that holds more free memory than a readying takes (the data a
// program loaded before its first build, given back, kept since a large
// picture was freed) keeps it: the build after the readying finds it in
// place rather than faulting it in anew.
TEST(BuildHeap, ReadyingKeepsTheFreeMemoryTheHeapHoldsAlready)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    constexpr std::size_t kPictureBytes = 12 << 20;
    void* volatile picture = std::malloc(kPictureBytes);
    std::memset(picture, 1, kPictureBytes);
    std::free(picture);
    constexpr int kLoadedBlocks = 4096; // 16 MB
    FaultsOfSmallBlocks(kLoadedBlocks);
    ReadyBuildHeap();
    EXPECT_LT(FaultsOfSmallBlocks(kLoadedBlocks), 64);
}

namespace {

long ResidentPages()
{
    long size = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident;
}

// Frees 32 MB of written small blocks that lie below a block still in use,
// where the heap keeps them until told to give them back; returns the
// resident pages after the freeing.
long FreeBelowABlockInUse(std::vector<void*>& pins)
{
    std::vector<void*> blocks;
    for (int i = 0; i < 4096; ++i) {
        blocks.push_back(std::malloc(8000));
        std::memset(blocks.back(), 1, 8000);
    }
    pins.push_back(std::malloc(8000));
    for (void* block : blocks)
        std::free(block);
    return ResidentPages();
}

} // namespace

// The free memory a build leaves in the heap goes back to the system, but
// not again within the interval after, when builds follow each other and
// would fault it all in again.
TEST(BuildHeap, FreeMemoryGoesBackAfterABuildAtMostOnceAnInterval)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    constexpr long kHeldPages = (32 << 20) / 4096;
    CFreeMemoryGiveBack giveBack(std::chrono::seconds(2));
    const auto start = std::chrono::steady_clock::now();
    struct SCase {
        std::chrono::milliseconds after;
        bool givesBack;
    };
    const SCase cases[] = {{std::chrono::milliseconds(0), true},
                           {std::chrono::milliseconds(1500), false},
                           {std::chrono::milliseconds(2000), true},
                           {std::chrono::milliseconds(2100), false}};
    std::vector<void*> pins;
    for (const SCase& c : cases) {
        const long held = FreeBelowABlockInUse(pins);
        EXPECT_EQ(giveBack(start + c.after), c.givesBack) << c.after.count() << " ms";
        if (c.givesBack)
            EXPECT_LT(ResidentPages(), held - kHeldPages * 3 / 4) << c.after.count() << " ms";
        else
            EXPECT_GT(ResidentPages(), held - kHeldPages / 4) << c.after.count() << " ms";
    }
    for (void* pin : pins)
        std::free(pin);
}

namespace {

// The give-backs a CFreeMemoryGiveBack tells of, as they come.
class CGiveBacksSeen {
public:
    CFreeMemoryGiveBack::GivenBack Watch()
    {
        return [this](std::chrono::steady_clock::time_point at) {
            const std::lock_guard<std::mutex> hold(m_lock);
            m_times.push_back(at);
            m_told.notify_all();
        };
    }
    // The times of those seen once there are `count`, or of those seen in a
    // minute: far longer than any give-back takes, on however loaded a machine.
    std::vector<std::chrono::steady_clock::time_point> AtLeast(std::size_t count)
    {
        std::unique_lock<std::mutex> wait(m_lock);
        m_told.wait_for(wait, std::chrono::minutes(1), [&] { return m_times.size() >= count; });
        return m_times;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_told;
    std::vector<std::chrono::steady_clock::time_point> m_times;
};

} // namespace

// Memory freed just after a give-back (the textures a window's first frame
// replaces) goes back once the interval is up, not at the next build, which
// in flight may be minutes away; asked again meanwhile, once. The test waits
// for the give-back itself, not for a time a loaded machine may overrun.
TEST(BuildHeap, FreeMemoryAskedBackTooSoonGoesBackOnceTheIntervalIsUp)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    constexpr long kHeldPages = (32 << 20) / 4096;
    constexpr auto kInterval = std::chrono::seconds(2);
    std::vector<void*> pins;
    CGiveBacksSeen seen;
    auto asked = std::chrono::steady_clock::time_point::max();
    {
        CFreeMemoryGiveBack giveBack(kInterval, seen.Watch());
        giveBack.NowOrSoon();
        ASSERT_EQ(seen.AtLeast(1).size(), 1u);
        const long held = FreeBelowABlockInUse(pins);
        giveBack.NowOrSoon();
        giveBack.NowOrSoon();
        const long heldWhenAsked = ResidentPages();
        asked = std::chrono::steady_clock::now();
        const auto times = seen.AtLeast(2);
        ASSERT_GE(times.size(), 2u) << "the memory asked back too soon never went back";
        EXPECT_GE(times[1] - times[0], kInterval);
        EXPECT_LT(ResidentPages(), held - kHeldPages * 3 / 4);
        // Until the give-back began the memory stayed held (a machine so
        // loaded that the interval was up before the asks were measured
        // gave back at once, which the interval allows).
        if (times[1] > asked) {
            EXPECT_GT(heldWhenAsked, held - kHeldPages / 4);
        }
    }
    // Asked twice within the interval, it gave back once for both.
    const auto times = seen.AtLeast(0);
    if (asked < times[0] + kInterval) {
        EXPECT_EQ(times.size(), 2u);
    }
    for (void* pin : pins)
        std::free(pin);
}

// A give-back waiting for its interval when its owner goes (the shared one
// at the program's exit) is dropped: the owner neither waits for the
// interval nor leaves the thread behind, which the thread sanitizer reports
// as a leak and fails the run for.
TEST(BuildHeap, AGiveBackStillWaitingHoldsUpNoOwnerThatGoes)
{
    constexpr auto kInterval = std::chrono::seconds(30);
    std::optional<CFreeMemoryGiveBack> giveBack(std::in_place, kInterval);
    giveBack->NowOrSoon();
    giveBack->NowOrSoon();
    const auto before = std::chrono::steady_clock::now();
    giveBack.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, kInterval / 3);
}

// The thread that waits out the interval ends once it has given back, and a
// later ask starts another: no thread of the program idles on after its
// windows have gone.
TEST(BuildHeap, TheWaitingThreadEndsOnceItHasGivenBack)
{
    const auto threads = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                             std::filesystem::directory_iterator());
    };
    const auto endedBy = [&](long count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (threads() > count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return threads() == count;
    };
    const long before = threads();
    CFreeMemoryGiveBack giveBack(std::chrono::milliseconds(100));
    for (int round = 0; round < 2; ++round) {
        giveBack.NowOrSoon();
        giveBack.NowOrSoon();
        EXPECT_TRUE(endedBy(before)) << "round " << round;
    }
}
