#pragma once
// The magnetic variation of a list's records taken from the installed
// airport list, whose variation is today's: that of the airport nearest each
// record, asked once for each airport list and kept per record. Fixes carry
// no variation of their own, and a VOR's is its station's declination, which
// may be decades old.

#include <cstddef>
#include <cstdint>
#include <memory>

class CChartPoint;

class CNearestMagVarCache {
public:
    explicit CNearestMagVarCache(int recordCount);

    // Whole degrees, east positive; 0 while no airport list is installed.
    // Any thread.
    int Get(int record, const CChartPoint& position) const;
    void Prefetch(int record) const;

private:
    struct SUnmap {
        std::size_t bytes;
        void operator()(std::uint64_t* words) const;
    };
    // Per record, the serial of the airport list a variation came from
    // (upper half) and the variation (lower half); threads fill it as they
    // ask, each writing the same answer through an atomic reference. Mapped
    // from the system, zeroed, so a page is touched only once asked for.
    std::unique_ptr<std::uint64_t[], SUnmap> m_magVars;
};
