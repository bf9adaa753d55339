#include "BlockPool.h"

#include <sys/mman.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <mutex>

namespace {

constexpr std::size_t kBlockAlignment = 64;

std::size_t RoundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

class CBlockPool {
public:
    void* Take(std::size_t bytes)
    {
        if (bytes > SIZE_MAX - 2 * kHugePageBytes)
            throw std::bad_alloc();
        const std::size_t size = RoundUp(bytes, kBlockAlignment);
        const std::lock_guard<std::mutex> lock(m_lock);
        // The first free stretch it fits, so that blocks stay packed low.
        auto free = m_free.begin();
        while (free != m_free.end() && free->second < size)
            ++free;
        if (free == m_free.end()) {
            const std::size_t regionBytes = RoundUp(size, kHugePageBytes);
            free = m_free.emplace(MapRegion(regionBytes), regionBytes).first;
        }
        char* const block = free->first;
        const std::size_t left = free->second - size;
        m_free.erase(free);
        if (left > 0)
            m_free.emplace(block + size, left);
        m_used += size;
        return block;
    }

    void Give(void* given, std::size_t bytes)
    {
        auto* start = static_cast<char*>(given);
        std::size_t size = RoundUp(bytes, kBlockAlignment);
        const std::lock_guard<std::mutex> lock(m_lock);
        m_used -= size;
        const auto region = std::prev(m_regions.upper_bound(start));
        char* const regionEnd = region->first + region->second;
        // Joined with the free stretches either side within its mapping.
        const auto next = m_free.find(start + size);
        if (next != m_free.end() && next->first < regionEnd) {
            size += next->second;
            m_free.erase(next);
        }
        auto after = m_free.lower_bound(start);
        if (after != m_free.begin()) {
            const auto before = std::prev(after);
            if (before->first + before->second == start && before->first >= region->first) {
                start = before->first;
                size += before->second;
                m_free.erase(before);
            }
        }
        if (start == region->first && size == region->second) {
            munmap(region->first, region->second);
            m_mapped -= region->second;
            m_regions.erase(region);
            return;
        }
        m_free.emplace(start, size);
        // The whole huge pages of the stretch hold nothing until taken again.
        auto* const first = reinterpret_cast<char*>(RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePageBytes));
        auto* const last = reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(start + size) / kHugePageBytes *
                                                   kHugePageBytes);
        if (first < last)
            madvise(first, std::size_t(last - first), MADV_DONTNEED);
    }

    std::size_t Mapped()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_mapped;
    }
    std::size_t Used()
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        return m_used;
    }

private:
    // A mapping of whole huge pages on a huge-page boundary.
    char* MapRegion(std::size_t bytes)
    {
        const std::size_t reserved = bytes + kHugePageBytes;
        void* mapped = mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        auto* const start = static_cast<char*>(mapped);
        const std::size_t lead = RoundUp(reinterpret_cast<std::uintptr_t>(start), kHugePageBytes) -
                                 reinterpret_cast<std::uintptr_t>(start);
        char* const region = start + lead;
        if (lead > 0)
            munmap(start, lead);
        munmap(region + bytes, reserved - lead - bytes);
        madvise(region, bytes, MADV_HUGEPAGE);
        m_regions.emplace(region, bytes);
        m_mapped += bytes;
        return region;
    }

    std::mutex m_lock;
    std::map<char*, std::size_t> m_regions;   // start, bytes of each mapping
    std::map<char*, std::size_t> m_free;      // start, bytes of each free stretch
    std::size_t m_mapped = 0;
    std::size_t m_used = 0;
};

CBlockPool& Pool()
{
    static CBlockPool* const pool = new CBlockPool;   // never destroyed: lists may outlive static destruction
    return *pool;
}

} // namespace

void* TakePooledBlock(std::size_t bytes)
{
    return Pool().Take(bytes);
}

void GivePooledBlock(void* block, std::size_t bytes)
{
    Pool().Give(block, bytes);
}

std::size_t GetPooledMappedBytes()
{
    return Pool().Mapped();
}

std::size_t GetPooledUsedBytes()
{
    return Pool().Used();
}
