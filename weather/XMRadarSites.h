#pragma once
// The weather radar sites of the coverage products, in the order of the bits
// of their site masks.

#include <span>

struct SXMRadarSite {
    const char* id;
    double latitude;
    double longitude;
};

// Type 4: 143 U.S. sites.
std::span<const SXMRadarSite> GetXMUSRadarSites();
// Type 56: 30 Canadian sites.
std::span<const SXMRadarSite> GetXMCanadianRadarSites();
