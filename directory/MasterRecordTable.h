#pragma once
// The rows of one master table of a region, each naming the airport (or the
// business) it belongs to by its owner key.

#include "CoreObject.h"
#include "DataBlockReader.h"
#include "DirectoryRecords.h"
#include "RegionVector.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <numeric>
#include <string>
#include <vector>

inline std::int32_t OwnerKey(const SFGMasterRow& row) { return row.owner; }
template <class Record>
std::int32_t OwnerKey(const Record& record)
{
    return record.key;
}

template <class Record>
class CMasterRecordTable : public CCoreObject {
public:
    // A count, then that many records; false (the reader holding the
    // problem) when the count does not fit the file.
    bool ReadRows(CDataBlockReader& in, const std::string& what)
    {
        std::int32_t count = 0;
        PooledNavBytes block;
        if (!in.Block(count, Record::kBytes, block, false, what))
            return false;
        m_rows.clear();
        m_rows.reserve(std::size_t(count));
        for (std::size_t at = 0; at < block.size(); at += Record::kBytes)
            m_rows.push_back(Record::FromBytes(block.data() + at));
        m_byOwner.clear();
        m_indexed = false;
        return true;
    }
    int GetCount() const { return int(m_rows.size()); }

    // Calls make with every row of the owner, in file order.
    template <class Make>
    void ForOwner(std::int32_t key, Make make) const
    {
        const auto visit = [&](auto first, auto last, auto rowOf) {
            auto at = std::lower_bound(first, last, key,
                                       [&](const auto& item, std::int32_t k) { return OwnerKey(rowOf(item)) < k; });
            for (; at != last && OwnerKey(rowOf(*at)) == key; ++at)
                make(rowOf(*at));
        };
        const RegionVector<std::int32_t>& byOwner = ByOwner();
        if (byOwner.empty())
            visit(m_rows.begin(), m_rows.end(), [](const Record& row) -> const Record& { return row; });
        else
            visit(byOwner.begin(), byOwner.end(),
                  [this](std::int32_t r) -> const Record& { return m_rows[size_t(r)]; });
    }

private:
    // The index, made at the first look-up of any thread rather than when the
    // region is read: the program reads every region at start-up, and the
    // pilot opens few of them.
    const RegionVector<std::int32_t>& ByOwner() const
    {
        if (!m_indexed.load(std::memory_order_acquire)) {
            const std::lock_guard<std::mutex> lock(m_indexLock);
            if (!m_indexed.load(std::memory_order_relaxed)) {
                IndexByOwner();
                m_indexed.store(true, std::memory_order_release);
            }
        }
        return m_byOwner;
    }

    // Every airport of a region looks up its rows of every table when its
    // airports are made: a scan of each table per airport made a large
    // region's airports grow with the square of its size.
    void IndexByOwner() const
    {
        m_byOwner.clear();
        // Most files hold each table in owner order already: no index then.
        if (std::is_sorted(m_rows.begin(), m_rows.end(),
                           [](const Record& a, const Record& b) { return OwnerKey(a) < OwnerKey(b); }))
            return;
        m_byOwner.resize(m_rows.size());
        std::iota(m_byOwner.begin(), m_byOwner.end(), 0);
        std::stable_sort(m_byOwner.begin(), m_byOwner.end(), [this](std::int32_t a, std::int32_t b) {
            return OwnerKey(m_rows[size_t(a)]) < OwnerKey(m_rows[size_t(b)]);
        });
    }

    RegionVector<Record> m_rows;
    // Row numbers by owner key, in file order within a key; empty when the
    // rows are in owner order themselves.
    mutable RegionVector<std::int32_t> m_byOwner;
    mutable std::mutex m_indexLock;   // held while the index is made
    mutable std::atomic<bool> m_indexed{false};
};
