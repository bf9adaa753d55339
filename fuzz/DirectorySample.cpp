/*
 * Builds the content of each sample file in memory, picked by number. One region record feeds both
 * the data file and the fuel file, so the two agree on the airport. The picture files share a
 * single content made from one tiny image. Nothing is kept between calls, so each call builds its
 * content afresh.
 */
#include "DirectorySample.h"

#include "GDImage.h"

namespace {

SDirectoryRegion SampleRegion()
{
    SDirectoryRegion region{"WA", "Washington"};
    SDirAirport airport;
    // The rows in the tables below all start with this same 1.
    airport.key = 1;
    airport.ident = "S43";
    airport.name = "HARVEY FLD";
    airport.city = "SNOHOMISH";
    airport.state = "WA";
    airport.summary = {"3 NE", "", "Rwy 15L/33R: 2671x36.", "Attended.", ""};
    airport.highlightFlag = "1";
    airport.diagram = 0;
    airport.airspace[0] = 0;
    airport.extraA = 8;
    region.airports = {airport};
    region.flightOperations = {{1, 1, "Ltd ops."}, {1, 7, "hidden"}};
    region.frequencies = {{1, 5, "123.0"}};
    region.trafficPattern = {{1, 1, "1022 MSL"}};
    region.finder = {{1, "PAE", "110.6", "093", "9.4"}};
    region.customs = {{1, "location", "12"}};
    region.fss = {{1, "fss", "SEATTLE"}};
    region.remarks = {{1, "Note", "Deer on rwy."}};
    region.businesses = {{1, 1, 1, 3, "Harvey Air", 2}};
    region.businessDetails = {{1, "hours", "0800-1700"}, {1, "fuel_brand", "Shell"}};
    region.fuel = {{1, "Harvey Air", 39, 45, "2026-12-01", 6.5, 253, 2}};
    return region;
}

Bytes SamplePictures()
{
    // One 4 x 3 image is stored twice, as raw pixels under 0 and in palette form under 1, so a
    // reader meets both encodings.
    CGDImage picture(4, 3);
    std::vector<std::int32_t> offsets;
    return DirectoryPictureContent({{0, picture.EncodeRawPixels()}, {1, picture.EncodePalette8()}}, offsets);
}

} // namespace

Bytes DirectorySampleContent(int file)
{
    switch (file) {
    case 0: return DirectoryDataContent(SampleRegion());
    case 1: return DirectoryFuelContent(SampleRegion());
    // Files 2 and 3 both end here and get identical bytes, as would any other number.
    default: return SamplePictures();
    }
}
