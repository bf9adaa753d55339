#pragma once
// Writers of the installed chart data: plate books, airport diagrams,
// airport/facility directory books and scanned charts with their
// registration, for test fixtures and the sample data set.

#include "LittleEndian.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CGDImage;

// int32 size and the image's compact block.
Bytes ImageBlock(const CGDImage& image);

struct SPlateRecord {
    std::string city;
    std::string airportName;
    std::string title;
    std::string ident;
    bool geoReferenced = false;
    std::int32_t planLeft = 0, planTop = 0, planRight = 0, planBottom = 0;
    double referenceLatitude = 0;
    double referenceLongitude = 0;
    std::int32_t referenceX = 0, referenceY = 0;
    double scale = 0;   // scan pixels per nautical mile
    std::int32_t rotation = 0;
    std::string text;   // the trailing text no reader keeps
};

struct SPlatePage {
    SPlateRecord record;
    const CGDImage* image = nullptr;   // the whole page, or the middle from version 6
    std::int32_t leftStrip = 0;        // version 6 and later
    std::int32_t rightStrip = 0;
};

// folder + name + ".HDR" and ".DAT"; validTo is "yyyy:mm:dd". Strips are
// written from version 6 on.
void WritePlateBook(const std::string& folder, const std::string& name, int version, const std::string& validTo,
                    const std::vector<SPlatePage>& pages, const std::vector<const CGDImage*>& strips);

struct SNamedImage {
    std::string name;
    const CGDImage* image = nullptr;
};

// folder + "Diagrams\Diagrams.SEI" and "Diagrams\Diagrams.SED".
void WriteDiagrams(const std::string& folder, const std::vector<SNamedImage>& diagrams);

struct SDirectoryAirport {
    std::string ident;
    std::string name;
    int page = 0;   // index into the book's pages
};

// folder + name + (newIndex ? ".HDR2" : ".HDR") and ".DAT"; from version 2
// the index lists the pages.
void WriteDirectoryBook(const std::string& folder, const std::string& name, bool newIndex, int version,
                        const std::vector<SDirectoryAirport>& airports, const std::vector<const CGDImage*>& pages);

struct SRegistrationPoint {
    std::int32_t x = 0, y = 0;
    double latitude = 0, longitude = 0;
};

struct SRasterIndex {
    int version = 3;
    std::string name;
    std::int32_t tileSize = 400;
    std::array<std::int32_t, 5> widths{}, heights{};
    std::vector<SRegistrationPoint> grid;
    std::vector<SRegistrationPoint> outline;
};

// The bytes of a scanned chart's index, after its container header.
Bytes RasterIndexContent(const SRasterIndex& index);
// folder + "\" + name + ".SEI2" and the five tile files cut from the five
// zoom levels' pictures (tile grid from the index's sizes and tile size).
void WriteRasterChart(const std::string& folder, const std::string& name, const SRasterIndex& index,
                      const std::vector<const CGDImage*>& levels);
