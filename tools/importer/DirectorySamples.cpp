/*
 * Draws diagrams and airspace views of a fixed list of airports and appends invented businesses
 * and fuel reports to a directory region. CSampleMaker drives the work: it indexes the region's
 * airports by identifier, reads runway ends and airspace classes from two source tables, and only
 * then draws, because the drawings depend on both. Positions are projected to nautical miles
 * around the airport and then to pixels through SCanvas. Each finished picture is appended to a
 * byte buffer and its start offset is stored in the airport's record. The label placement
 * functions work on pixel geometry alone and need no image.
 */
#include "DirectorySamples.h"

#include "GDImage.h"
#include "ImportLog.h"
#include "SourceTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Passed as the last heading line of both kinds of picture, which is the line DrawHeading prints
// in the warning colour.
const char* const kSampleMark = "SAMPLE - NOT FOR NAVIGATION";
// This path and the next are read relative to the source root, folder name included, so a copy of
// the data in another folder needs the constant changed.
const char* const kRunwayTable = "ourairports-2026-08-22/runways.csv";
const char* const kClassTable = "faa-nasr-csv-2025-03-20/CLS_ARSP.csv";
constexpr int kSampleInk = 0x202020;
constexpr int kSamplePaper = 0xFFFFFF;
constexpr int kSampleWarning = 0xB00000;
constexpr int kClassBBlue = 0x1F3F9F;
constexpr int kClassCMagenta = 0x9F1F7F;
constexpr int kClassDBlue = 0x3F6FCF;
constexpr double kPi = 3.14159265358979323846;

// The airports that get pictures: the sample route's and the plates' fields,
// and one outside the Seattle area.
const char* const kPictured[] = {"SEA", "BFI", "RNT", "PAE", "BLI"};

struct SEnd {
    std::string ident;
    double latitude = 0, longitude = 0;
};

// The order of the ends matters: the direction from low to high decides on which side of each end
// its number is placed.
struct SStrip {
    SEnd low, high;
    int lengthFt = 0;
};

// East and north of the reference in nautical miles (flat, fine over tens
// of miles).
struct SOffset {
    double east, north;
};

SOffset OffsetNm(double refLat, double refLon, double lat, double lon)
{
    // A degree of latitude is 60 nm, and a degree of longitude shrinks with the cosine of the
    // latitude. At 47.5 degrees north, 0.1 degree east is 0.1 * 60 * 0.676, about 4.05 nm.
    return {(lon - refLon) * 60 * std::cos(refLat * kPi / 180), (lat - refLat) * 60};
}

// An image with its map scale: cx, cy is the pixel of the reference airport, from which X and Y
// place the offsets of OffsetNm.
struct SCanvas {
    std::unique_ptr<CGDImage> image;
    int cx = 0, cy = 0;
    double pixelsPerNm = 1;

    int X(const SOffset& o) const { return cx + int(std::lround(o.east * pixelsPerNm)); }
    // Pixel rows grow downwards, so north is subtracted to keep it at the top.
    int Y(const SOffset& o) const { return cy - int(std::lround(o.north * pixelsPerNm)); }
};

SCanvas NewCanvas(int width, int height, int cx, int cy, double pixelsPerNm)
{
    SCanvas canvas{std::make_unique<CGDImage>(width, height), cx, cy, pixelsPerNm};
    canvas.image->FillAll(kSamplePaper);
    return canvas;
}

// The last line takes the warning colour, so callers must put the sample mark last. Three lines
// start at y 12, 34 and 52, which keeps them above the map areas that begin at 80 or 90.
void DrawHeading(CGDImage& image, const std::vector<std::string>& lines)
{
    int y = 12;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        image.DrawText(lines[i], {16, y}, i + 1 == lines.size() ? kSampleWarning : kSampleInk, i == 0 ? 12 : 10, true,
                       -1);
        y += i == 0 ? 22 : 18;
    }
}

// The tip is at x, y, with the shaft running 40 pixels down and the letter below it. Thickness is
// a state of the image, so it goes back to 1 for whatever is drawn next.
void DrawNorthArrow(CGDImage& image, int x, int y)
{
    image.SetThickness(2);
    image.DrawLine(x, y + 40, x, y, kSampleInk);
    image.DrawLine(x, y, x - 6, y + 12, kSampleInk);
    image.DrawLine(x, y, x + 6, y + 12, kSampleInk);
    image.SetThickness(1);
    image.DrawText("N", {x - 5, y + 44}, kSampleInk, 10, true, -1);
}

std::string AirportTitle(const SDirAirport& airport)
{
    // The state is fixed text, so the title fits airports of the Washington region only.
    return airport.name + " (" + airport.ident + ")  " + airport.city + ", WA";
}

// The runways of the airport, north up, filling the picture under its heading.
std::unique_ptr<CGDImage> DrawDiagram(const SDirAirport& airport, const std::vector<SStrip>& strips)
{
    constexpr int kWidth = 500;
    constexpr int kHeight = 620;
    constexpr int kTop = 90;
    // The lower bound keeps the scale below finite when the airport has no strips or they all lie
    // at its reference point.
    double reachNm = 0.3;
    for (const SStrip& strip : strips)
        for (const SEnd& end : {strip.low, strip.high}) {
            const SOffset o = OffsetNm(airport.latitude, airport.longitude, end.latitude, end.longitude);
            // The larger of the two axes sets one scale for both, so runway angles stay true.
            reachNm = std::max({reachNm, std::fabs(o.east), std::fabs(o.north)});
        }
    // The smaller side gives 500 / 2 - 50 = 200 pixels for reachNm. With the farthest end 1 nm out
    // the scale is 200 pixels per nm, and at least 50 pixels remain beyond that end for its
    // number.
    SCanvas canvas = NewCanvas(kWidth, kHeight, kWidth / 2, kTop + (kHeight - kTop) / 2,
                               (std::min(kWidth, kHeight - kTop) / 2 - 50) / reachNm);
    CGDImage& image = *canvas.image;
    DrawHeading(image, {AirportTitle(airport), "AIRPORT DIAGRAM   Elevation " + std::to_string(airport.elevation) + " ft",
                        kSampleMark});
    constexpr int kRunwayWidth = 9;
    constexpr int kLengthPoints = 8;
    // These lists run in step: each strip adds two entries to ends, low then high, and one each to
    // lines, lengths and lengthSizes. The boxes returned further down are matched to the texts by
    // index.
    std::vector<SEndLabel> ends;
    std::vector<SRunwayLine> lines;
    std::vector<std::string> lengths;
    std::vector<SImageSize> lengthSizes;
    for (const SStrip& strip : strips) {
        const SOffset low = OffsetNm(airport.latitude, airport.longitude, strip.low.latitude, strip.low.longitude);
        const SOffset high = OffsetNm(airport.latitude, airport.longitude, strip.high.latitude, strip.high.longitude);
        image.SetThickness(kRunwayWidth);
        image.DrawLine(canvas.X(low), canvas.Y(low), canvas.X(high), canvas.Y(high), kSampleInk);
        image.SetThickness(1);
        // Each end's number beyond its end, away from the runway.
        const double dx = canvas.X(high) - canvas.X(low);
        const double dy = canvas.Y(high) - canvas.Y(low);
        // At least 1, so that a strip whose ends round to the same pixel does not divide by zero.
        const double length = std::max(1.0, std::hypot(dx, dy));
        // The unit step from low to high points away from the runway at the high end, and its
        // negative does so at the low end. A strip drawn from left to right gives (-1, 0) at low
        // and (1, 0) at high.
        for (const auto& [end, at, sign] : {std::tuple{&strip.low, low, -1.0}, std::tuple{&strip.high, high, 1.0}})
            ends.push_back({end->ident, image.GetTextExtent(end->ident, 9, true), double(canvas.X(at)),
                            double(canvas.Y(at)), sign * dx / length, sign * dy / length});
        lines.push_back({double(canvas.X(low)), double(canvas.Y(low)), double(canvas.X(high)), double(canvas.Y(high))});
        lengths.push_back(std::to_string(strip.lengthFt) + " ft");
        lengthSizes.push_back(image.GetTextExtent(lengths.back(), kLengthPoints, false));
    }
    // Labels are placed after the loop because they must avoid one another across all strips, and
    // drawn after it so that no runway line covers them.
    const std::vector<SImageRect> boxes = PlaceEndLabels(ends);
    for (std::size_t i = 0; i < ends.size(); ++i)
        image.DrawText(ends[i].text, {boxes[i].left, boxes[i].top}, kSampleInk, 9, true, -1);
    // The boxes of the end numbers go in as taken, so the numbers keep their places and the length
    // texts give way.
    const std::vector<SImageRect> lengthBoxes = PlaceLengthLabels(lines, lengthSizes, kRunwayWidth / 2.0, boxes);
    for (std::size_t i = 0; i < lengths.size(); ++i)
        image.DrawText(lengths[i], {lengthBoxes[i].left, lengthBoxes[i].top}, 0x606060, kLengthPoints, false, -1);
    DrawNorthArrow(image, kWidth - 40, kTop);
    image.DrawRectangle({0, 0, kWidth - 1, kHeight - 1}, kSampleInk, false);
    // The move is needed: a member of a local variable is not moved implicitly on return, and a
    // unique_ptr cannot be copied.
    return std::move(canvas.image);
}

struct SRing {
    double radiusNm;
    std::string label;
};

// The usual rings of the airport's class, as the navigation set draws them:
// labels give ceiling over floor in hundreds of feet MSL.
std::vector<SRing> ClassRings(char airspaceClass, int elevationFt)
{
    // Adding 99 before the whole division rounds up to the next hundred feet. At an elevation of
    // 170 ft, above(4000) is 4269 / 100 = 42 and above(1200) is 1469 / 100 = 14, giving the class
    // C labels "42/SFC" and "42/14".
    const auto above = [elevationFt](int height) { return std::to_string((elevationFt + height + 99) / 100); };
    // Class B altitudes are fixed and do not depend on the elevation.
    if (airspaceClass == 'B')
        return {{5, "100/SFC"}, {10, "100/30"}, {20, "100/50"}, {30, "100/60"}};
    if (airspaceClass == 'C')
        return {{5, above(4000) + "/SFC"}, {10, above(4000) + "/" + above(1200)}};
    // Reached for every other class letter, not just D.
    return {{4.4, above(2500) + "/SFC"}};
}

// The airspace around the airport within reachNm: its class rings with their
// ceilings and floors, and the directory's airports in reach.
std::unique_ptr<CGDImage> DrawAirspace(const SDirAirport& airport, char airspaceClass, double reachNm,
                                       const std::vector<SDirAirport>& others)
{
    constexpr int kSize = 560;
    constexpr int kTop = 80;
    // From the centre to the side are 280 pixels, less a margin of 20, so reachNm spans 260. A
    // reach of 35 nm gives about 7.4 pixels per nm and puts the 30 nm ring at a radius of 223.
    SCanvas canvas = NewCanvas(kSize, kSize + kTop, kSize / 2, kTop + kSize / 2, (kSize / 2 - 20) / reachNm);
    CGDImage& image = *canvas.image;
    const int colour = airspaceClass == 'B' ? kClassBBlue : airspaceClass == 'C' ? kClassCMagenta : kClassDBlue;
    const std::string caption = std::string("CLASS ") + airspaceClass +
                                " AIRSPACE (usual rings, not the published shape), " +
                                std::to_string(int(reachNm)) + " nm around";
    DrawHeading(image, {AirportTitle(airport), caption, kSampleMark});
    for (const SRing& ring : ClassRings(airspaceClass, airport.elevation)) {
        // A ring larger than the view would run off the picture. The 12 nm view of a class B
        // airport keeps the 5 and 10 nm rings and drops those of 20 and 30.
        if (ring.radiusNm > reachNm)
            continue;
        const int r = int(std::lround(ring.radiusNm * canvas.pixelsPerNm));
        image.SetThickness(airspaceClass == 'D' ? 2 : 3);
        // The arc takes its full width and height, hence twice the radius.
        image.DrawArc(canvas.cx, canvas.cy, 2 * r, 2 * r, 0, 360, colour);
        image.SetThickness(1);
        // 0.7 is close to the cosine of 45 degrees, so the label sits at the ring's north-east,
        // where the labels of successive rings step outwards along a diagonal.
        image.DrawText(ring.label, {canvas.cx + int(r * 0.7) + 4, canvas.cy - int(r * 0.7) - 6}, colour, 9, true, -1);
    }
    for (const SDirAirport& other : others) {
        const SOffset o = OffsetNm(airport.latitude, airport.longitude, other.latitude, other.longitude);
        // The test is a square, not a circle, because the picture is one: an airport in a corner
        // may be farther away than reachNm and still be shown.
        if (std::fabs(o.east) > reachNm || std::fabs(o.north) > reachNm)
            continue;
        // The airport itself is in the list too, with offset zero, and is told apart by its key to
        // get the larger dot and bold text at the centre.
        const bool self = other.key == airport.key;
        image.FillCircle(canvas.X(o), canvas.Y(o), self ? 6 : 3, self ? kSampleInk : 0x606060);
        image.DrawText(other.ident, {canvas.X(o) + 6, canvas.Y(o) + 2}, self ? kSampleInk : 0x606060, self ? 10 : 7,
                       self, -1);
    }
    DrawNorthArrow(image, kSize - 30, kTop + 10);
    image.DrawRectangle({0, 0, kSize - 1, kSize + kTop - 1}, kSampleInk, false);
    return std::move(canvas.image);
}

// Appends one record: the length of the encoded picture, a zero, then its bytes. The offset is
// taken before anything is appended, so it points at the length field. A picture of 1000 bytes
// stored at offset 0 puts the next record at 1008.
void AddPicture(Bytes& file, const CGDImage& picture, std::int32_t& offset)
{
    const ImageBytes encoded = picture.EncodeRawPixels();
    offset = std::int32_t(file.size());
    AppendInt32(file, std::int32_t(encoded.size()));
    AppendInt32(file, 0);
    file.insert(file.end(), encoded.begin(), encoded.end());
}

// The invented businesses: at each airport an FBO on the field and a few
// places nearby, every name saying that it is a sample. Bellingham's cafe is
// on the field, so its off-field page sends the pilot to the field's box.
struct SSampleBusiness {
    // Must equal the identifier of an airport in the region, or AddBusinesses skips the entry.
    const char* airport;
    bool onField;
    int category;
    int picture;
    const char* name;
    // Pairs of a detail's key word and its text, each stored as a row of its own under the
    // business's number.
    std::vector<std::pair<const char*, const char*>> details;
};

// The list is built on the first call and shared by later ones, so the returned reference stays
// valid.
const std::vector<SSampleBusiness>& SampleBusinesses()
{
    static const std::vector<SSampleBusiness> businesses{
        {"SEA", true, 1, 1, "Sample Air Center (sample listing)",
         {{"hours", "0600-2200"}, {"phone", "(000) 555-0101"}, {"fuel_brand", "Independent"}, {"fuelInfo", "100LL, Jet A"},
          {"lounge", "1"}, {"crew_car", "Crew car"}}},
        {"SEA", false, 3, 2, "Sample Diner (sample listing)",
         {{"mileage_from_airport", "1 mi"}, {"open_hours", "0700-2100"}, {"cuisine", "American"}}},
        {"SEA", false, 4, 3, "Sample Inn (sample listing)",
         {{"mileage_from_airport", "2 mi"}, {"phone", "(000) 555-0103"}, {"shuttle", "Shuttle to the airport"}}},
        {"BFI", true, 1, 1, "Sample Flight Services (sample listing)",
         {{"hours", "0700-1900"}, {"phone", "(000) 555-0111"}, {"fuelInfo", "100LL"}, {"maintenance", "Airframe and powerplant"},
          {"flightschool", "Flight school"}}},
        {"BFI", false, 7, 4, "Sample Museum of Flight Walk (sample listing)",
         {{"mileage_from_airport", "0.5 mi"}, {"description", "Aircraft exhibits; open daily"}}},
        {"PAE", true, 1, 1, "Sample Aviation (sample listing)",
         {{"hours", "0700-2000"}, {"phone", "(000) 555-0121"}, {"fuelInfo", "100LL, Jet A"}, {"ramp_fee", "1"},
          {"courtesy_car", "Courtesy car"}}},
        {"PAE", true, 2, 0, "Sample Avionics Shop (sample listing)", {{"avionics", "Avionics repair"}, {"phone", "(000) 555-0122"}}},
        {"PAE", false, 3, 5, "Sample Cafe (sample listing)", {{"mileage_from_airport", "0.3 mi"}, {"open_hours", "0600-1500"}}},
        {"PAE", false, 5, 6, "Sample Car Rental (sample listing)", {{"mileage_from_airport", "1 mi"}, {"pickup", "Delivers to the FBO"}}},
        {"BLI", true, 1, 1, "Sample Bay Aviation (sample listing)",
         {{"hours", "0800-1800"}, {"phone", "(000) 555-0131"}, {"fuelInfo", "100LL"}, {"park", "1"}}},
        {"BLI", true, 3, 5, "Sample Runway Cafe (sample listing)", {{"open_hours", "0700-1500"}, {"phone", "(000) 555-0134"}}},
        {"BLI", false, 4, 3, "Sample Harbor Lodge (sample listing)",
         {{"mileage_from_airport", "3 mi"}, {"phone", "(000) 555-0132"}}},
        {"BLI", false, 6, 6, "Sample Taxi (sample listing)", {{"phone", "(000) 555-0133"}, {"allhrs", "1"}}},
        {"BLI", false, 8, 4, "Sample Bay Trail (sample listing)", {{"mileage_from_airport", "4 mi"}, {"activities", "Walking, biking"}}},
    };
    return businesses;
}

struct SSampleFuel {
    const char* airport;
    // Written without a sample mark, since AddBusinesses appends " (sample)" to it.
    const char* business;
    int brand, fuelType;
    double price;
    int service, payment;
};

// Brands 36 Independent; fuel 45 100LL, 46 Jet; service 253 self, 254 full;
// payment 1 all, 2 credit.
const SSampleFuel kSampleFuel[] = {
    {"SEA", "Sample Air Center", 36, 45, 7.95, 254, 1}, {"SEA", "Sample Air Center", 36, 46, 7.40, 254, 1},
    {"BFI", "Sample Flight Services", 36, 45, 7.60, 253, 2}, {"PAE", "Sample Aviation", 36, 45, 7.25, 253, 1},
    {"PAE", "Sample Aviation", 36, 46, 6.90, 254, 1},      {"BLI", "Sample Bay Aviation", 36, 45, 6.85, 253, 1},
};

// Holds what one run of Make needs. The root, region and log are references, so an instance must
// not outlive the arguments it was built from.
class CSampleMaker {
public:
    CSampleMaker(const std::string& root, SDirectoryRegion& region, CImportLog& log)
        : m_root(root), m_region(region), m_log(log)
    {
        // Stores positions in the vector, not pointers. If two airports share an identifier, the
        // later one is found.
        for (std::size_t i = 0; i < region.airports.size(); ++i)
            m_byIdent[region.airports[i].ident] = i;
    }

    // Both tables must be read before the first drawing. On false the picture buffers may already
    // hold some airports, so their content is of use only after true.
    bool Make(SDirectorySamplePictures& pictures, std::string& error)
    {
        if (!ReadRunways(error) || !ReadClasses(error))
            return false;
        for (const char* ident : kPictured) {
            // An airport missing here ends the run with an error, whereas AddBusinesses just
            // passes over one it cannot find.
            SDirAirport* airport = Find(ident);
            if (!airport) {
                error = std::string("the directory has no ") + ident + " to draw";
                return false;
            }
            // Indexing the map with an airport that has no usable runway rows adds an empty list,
            // and the diagram then shows no strips.
            AddPicture(pictures.diagrams, *DrawDiagram(*airport, m_strips[ident]), airport->diagram);
            // A wide view of the airspace, and for class B a close one too.
            const char airspaceClass = ClassOf(ident);
            // Each reach exceeds the outermost ring of its class, 30, 10 and 4.4 nm, so the first
            // view shows all its rings.
            std::vector<double> reaches{airspaceClass == 'B' ? 35.0 : airspaceClass == 'C' ? 12.0 : 8.0};
            if (airspaceClass == 'B')
                reaches.push_back(12.0);
            // The index of a reach is also the airport's airspace slot: the wide view goes to 0
            // and the close view of class B to 1. Another class leaves slot 1 untouched, and a
            // third reach would need a third slot.
            for (std::size_t i = 0; i < reaches.size(); ++i)
                AddPicture(pictures.airspace, *DrawAirspace(*airport, airspaceClass, reaches[i], m_region.airports),
                           airport->airspace[i]);
        }
        AddBusinesses();
        m_log.Note("directory samples: " + std::to_string(std::size(kPictured)) + " airports drawn, " +
                   std::to_string(m_region.businesses.size()) + " businesses, " +
                   std::to_string(m_region.fuel.size()) + " fuel reports");
        return true;
    }

private:
    // Returns null for an unknown identifier. The pointer leads into the region's airport vector,
    // so it holds only while no airport is added or removed.
    SDirAirport* Find(const std::string& ident)
    {
        const auto found = m_byIdent.find(ident);
        return found == m_byIdent.end() ? nullptr : &m_region.airports[found->second];
    }

    // Collects the strips of every matching airport in the table, not just the pictured ones,
    // keyed as the directory names them.
    bool ReadRunways(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_root, kRunwayTable,
                        {"airport_ident", "length_ft", "closed", "le_ident", "le_latitude_deg", "le_longitude_deg",
                         "he_ident", "he_latitude_deg", "he_longitude_deg"},
                        m_log, error))
            return false;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            const std::string icao = table.Text(row, "airport_ident");
            // Four characters starting with K are required because the first is cut off below to
            // get the location identifier: "KSEA" is stored under "SEA".
            if (icao.size() != 4 || icao[0] != 'K' || table.Text(row, "closed") == "1")
                continue;
            const auto lowLat = table.Number(row, "le_latitude_deg");
            const auto lowLon = table.Number(row, "le_longitude_deg");
            const auto highLat = table.Number(row, "he_latitude_deg");
            const auto highLon = table.Number(row, "he_longitude_deg");
            // A strip needs both ends to be drawn, so a row without one of the four coordinates is
            // dropped.
            if (!lowLat || !lowLon || !highLat || !highLon)
                continue;
            m_strips[icao.substr(1)].push_back({{table.Text(row, "le_ident"), *lowLat, *lowLon},
                                                {table.Text(row, "he_ident"), *highLat, *highLon},
                                                int(table.Number(row, "length_ft").value_or(0))});
        }
        return true;
    }

    bool ReadClasses(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_root, kClassTable, {"ARPT_ID", "CLASS_B_AIRSPACE", "CLASS_C_AIRSPACE", "CLASS_D_AIRSPACE"},
                        m_log, error))
            return false;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            // The first match wins, so a row marked for several classes counts as the highest: Y
            // for both B and D gives 'B'. Zero means none of them, and such a row is not stored.
            const char found = table.Text(row, "CLASS_B_AIRSPACE") == "Y"   ? 'B'
                               : table.Text(row, "CLASS_C_AIRSPACE") == "Y" ? 'C'
                               : table.Text(row, "CLASS_D_AIRSPACE") == "Y" ? 'D'
                                                                            : 0;
            if (found)
                m_classes[table.Text(row, "ARPT_ID")] = found;
        }
        return true;
    }

    // An airport without class B, C or D airspace is drawn with the class D
    // view of its neighbours only (no ring): none of the pictured ones is.
    char ClassOf(const std::string& ident) const
    {
        const auto found = m_classes.find(ident);
        return found == m_classes.end() ? 'D' : found->second;
    }

    void AddBusinesses()
    {
        std::int32_t number = 0;
        for (const SSampleBusiness& business : SampleBusinesses()) {
            const SDirAirport* airport = Find(business.airport);
            if (!airport)
                continue;
            // Counted only for airports that were found, so the numbers run from 1 without gaps.
            // The same number ties the detail rows to their business.
            ++number;
            m_region.businesses.push_back(
                {number, airport->key, business.onField ? 1 : 0, business.picture, business.name, business.category});
            for (const auto& [keyWord, text] : business.details)
                m_region.businessDetails.push_back({number, keyWord, text});
        }
        // Fuel reports refer to the airport by key and name the business as text, without its
        // number.
        for (const SSampleFuel& fuel : kSampleFuel)
            if (const SDirAirport* airport = Find(fuel.airport))
                m_region.fuel.push_back({airport->key, std::string(fuel.business) + " (sample)", fuel.brand,
                                         fuel.fuelType, kSampleFuelReportDate, fuel.price, fuel.service, fuel.payment});
    }

    const std::string& m_root;
    SDirectoryRegion& m_region;
    CImportLog& m_log;
    std::map<std::string, std::size_t> m_byIdent;
    std::map<std::string, std::vector<SStrip>> m_strips;
    std::map<std::string, char> m_classes;
};

} // namespace

namespace {

bool BoxesOverlap(const SImageRect& a, const SImageRect& b)
{
    // Boxes that merely share an edge do not overlap: a right edge at 50 and a left edge at 50 are
    // allowed.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Whether the segment passes through the box grown by margin on every side
// (the segment clipped to the box, slab by slab).
bool SegmentCrossesBox(const SRunwayLine& line, const SImageRect& box, double margin)
{
    // The part of the segment still inside, as fractions of its length. Both clip calls narrow the
    // same pair, so the second sees only what the first left.
    double from = 0, to = 1;
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const auto clip = [&](double start, double step, double low, double high) {
        // A segment parallel to the slab would divide by zero. It is either within the slab along
        // its whole length or nowhere, so its start decides.
        if (std::fabs(step) < 1e-9)
            return start >= low && start <= high;
        double enter = (low - start) / step, leave = (high - start) / step;
        if (enter > leave)
            std::swap(enter, leave);
        from = std::max(from, enter);
        to = std::min(to, leave);
        // Nothing is left once from passes to. For a segment from (0, 0) to (100, 0), a box with x
        // 40 to 60 and margin 4 leaves 0.36 to 0.64. It is crossed if its rows are -5 to 5, but
        // not if they are 10 to 20, as 0 lies outside 6 to 24.
        return from <= to;
    };
    return clip(line.x1, dx, box.left - margin, box.right + margin) &&
           clip(line.y1, dy, box.top - margin, box.bottom + margin);
}

} // namespace

std::vector<SImageRect> PlaceEndLabels(const std::vector<SEndLabel>& labels)
{
    constexpr double kFirstStep = 18;
    constexpr double kNextStep = 13;
    std::vector<SImageRect> boxes;
    for (const SEndLabel& label : labels) {
        SImageRect box;
        // Tries centres 18, 31, 44 and so on up to 109 pixels beyond the end. If all eight collide
        // the last box is kept, so the result still has one box per label in the same order.
        for (int step = 0; step < 8; ++step) {
            const double reach = kFirstStep + step * kNextStep;
            const int x = int(std::lround(label.x + label.awayX * reach - label.size.cx / 2.0));
            const int y = int(std::lround(label.y + label.awayY * reach - label.size.cy / 2.0));
            // For an end at (100, 200) with step (1, 0) and a text of 20 by 12, the first box
            // spans x 108 to 128 and y 194 to 206. If that is covered, the next starts at x 121.
            box = {x, y, x + label.size.cx, y + label.size.cy};
            if (std::none_of(boxes.begin(), boxes.end(), [&](const SImageRect& other) { return BoxesOverlap(box, other); }))
                break;
        }
        boxes.push_back(box);
    }
    return boxes;
}

std::vector<SImageRect> PlaceLengthLabels(const std::vector<SRunwayLine>& runways,
                                          const std::vector<SImageSize>& sizes, double halfWidth,
                                          std::vector<SImageRect> taken)
{
    constexpr double kGap = 3;
    // Tried in this order, from the middle outwards, so that the first clear place is also the
    // nearest to the middle.
    const double alongRunway[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8};
    std::vector<SImageRect> placed;
    for (std::size_t i = 0; i < runways.size() && i < sizes.size(); ++i) {
        const SRunwayLine& runway = runways[i];
        const SImageSize size = sizes[i];
        const double dx = runway.x2 - runway.x1, dy = runway.y2 - runway.y1;
        const double length = std::max(1.0, std::hypot(dx, dy));
        const double normalX = -dy / length, normalY = dx / length;
        // From the runway's centre line to the box's centre across it.
        const double reach = halfWidth + kGap + std::fabs(normalX) * size.cx / 2.0 + std::fabs(normalY) * size.cy / 2.0;
        const auto boxAt = [&](double along, double side) {
            const double x = runway.x1 + dx * along + side * normalX * reach;
            const double y = runway.y1 + dy * along + side * normalY * reach;
            const int left = int(std::lround(x - size.cx / 2.0)), top = int(std::lround(y - size.cy / 2.0));
            return SImageRect{left, top, left + size.cx, top + size.cy};
        };
        const auto clear = [&](const SImageRect& box) {
            // The text's own runway is tested as well. It passes because kGap keeps the box
            // farther out than the margin of halfWidth.
            return std::none_of(runways.begin(), runways.end(),
                                [&](const SRunwayLine& other) { return SegmentCrossesBox(other, box, halfWidth); }) &&
                   std::none_of(taken.begin(), taken.end(),
                                [&](const SImageRect& other) { return BoxesOverlap(box, other); });
        };
        // Used when none of the 14 places is clear: the text then stands at the middle on the
        // first side, overlap or not, so every runway keeps its box.
        SImageRect chosen = boxAt(0.5, 1);
        bool found = false;
        for (const double along : alongRunway) {
            for (const double side : {1.0, -1.0})
                if (const SImageRect box = boxAt(along, side); clear(box)) {
                    chosen = box;
                    found = true;
                    break;
                }
            // The break above leaves only the loop over the sides, so the flag is needed to end
            // the search.
            if (found)
                break;
        }
        placed.push_back(chosen);
        // Later texts must avoid this one too. The list was passed by value, so the caller's boxes
        // do not change.
        taken.push_back(chosen);
    }
    return placed;
}

bool AddDirectorySamples(const std::string& sourceRoot, SDirectoryRegion& region, CImportLog& log,
                         SDirectorySamplePictures& pictures, std::string& error)
{
    // The maker is a temporary that lives until Make returns, which is as long as its references
    // are needed.
    return CSampleMaker(sourceRoot, region, log).Make(pictures, error);
}
