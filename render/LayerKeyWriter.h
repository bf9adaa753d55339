#pragma once
// Writes what a kept layer shows into its cache key, a word a value.

#include "BaseLayerCache.h"
#include "PixelTypes.h"

#include <bit>
#include <cstdint>
#include <string>

class CChartPoint;

class CLayerKeyWriter {
public:
    explicit CLayerKeyWriter(CBaseLayerCache::Key& key) : m_key(key) {}
    void Add(std::uint64_t value) { m_key.push_back(value); }
    void Add(std::int64_t value) { Add(static_cast<std::uint64_t>(value)); }
    void Add(int value) { Add(static_cast<std::int64_t>(value)); }
    void Add(bool value) { Add(std::uint64_t{value}); }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    // An object by its address: what it shows is the caller's to add.
    void Add(const void* object) { Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object))); }
    void Add(POINT pixel)
    {
        Add(pixel.x);
        Add(pixel.y);
    }
    void Add(const CChartPoint& point);
    // Its length, then its bytes.
    void Add(const std::string& text);

private:
    CBaseLayerCache::Key& m_key;
};
