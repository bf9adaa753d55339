/*
 * Answers from a record's word while its serial matches the installed airport list; otherwise asks
 * that list and stores the result. An entry under another serial is simply overwritten, so nothing
 * needs clearing. Record numbers index the block unchecked and must lie below the count.
 */
#include "NearestMagVarCache.h"

#include "AirportList.h"
#include "NavListGlobals.h"

#include <sys/mman.h>

#include <atomic>
#include <new>

CNearestMagVarCache::CNearestMagVarCache(int recordCount)
{
    // Zero names no list: serials start at 1. One word more, so that an
    // empty list still has a block.
    const size_t bytes = (size_t(recordCount > 0 ? recordCount : 0) + 1) * sizeof(std::uint64_t);
    void* words = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (words == MAP_FAILED)
        throw std::bad_alloc();
    m_magVars = std::unique_ptr<std::uint64_t[], SUnmap>(static_cast<std::uint64_t*>(words), SUnmap{bytes});
}

void CNearestMagVarCache::SUnmap::operator()(std::uint64_t* words) const
{
    munmap(words, bytes);
}

void CNearestMagVarCache::Prefetch(int record) const
{
    __builtin_prefetch(&m_magVars[size_t(record)]);
}

int CNearestMagVarCache::Get(int record, const CChartPoint& position) const
{
    const CAirportList* airports = theAirportList.load();
    if (!airports)
        return 0;
    const std::atomic_ref<std::uint64_t> cached(m_magVars[size_t(record)]);
    // Serial and variation travel in one word, so relaxed order cannot mix two lists' halves.
    const std::uint64_t entry = cached.load(std::memory_order_relaxed);
    if (entry >> 32 == airports->GetSerial())
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(entry));
    const int magVar = airports->GetNearestMagVar(position);
    // The unsigned cast stops a negative variation sign-extending over the serial: serial 2 with
    // -13 gives 0x00000002FFFFFFF3.
    cached.store(std::uint64_t(airports->GetSerial()) << 32 | static_cast<std::uint32_t>(magVar),
                 std::memory_order_relaxed);
    return magVar;
}
