#pragma once
// The newest winds-aloft product of each of the fifteen altitudes: the
// surface and 3,000 to 42,000 ft in steps of 3,000. Owns the products it
// holds; its own list part stays empty.

#include "CoreList.h"

#include <array>

class CXMProductType9;

class CXMWindList : public CCoreList {
public:
    static constexpr int kLevels = 15;

    CXMWindList() = default;
    ~CXMWindList() override;
    CXMWindList(const CXMWindList&) = delete;
    CXMWindList& operator=(const CXMWindList&) = delete;

    // Takes the product over: it replaces the one of its altitude, whatever
    // their times; a product of no known altitude is deleted.
    void StoreLevel(CXMProductType9* product);
    // 0 or 1 for the surface, 3000 to 42000 in steps of 3000; null for any
    // other altitude or when none has arrived.
    CXMProductType9* GetAtAltitude(int altitudeFt) const;

private:
    std::array<CXMProductType9*, kLevels> m_levels{};
};
