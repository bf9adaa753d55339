#include "SyntheticNavSet.h"

#include "CatalogueWriter.h"
#include "DataFileWriter.h"
#include "NavFileWriter.h"
#include "Path.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

// The generator's own uniform and normal draws over the standard's fully
// specified engine: the library's distributions may differ between library
// versions, and the files must not.
class CRandom {
public:
    explicit CRandom(std::uint64_t seed) : m_engine(seed) {}

    double Uniform() { return double(m_engine() >> 11) * 0x1.0p-53; }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    int Below(int n) { return static_cast<int>(m_engine() % std::uint64_t(n)); }
    bool Chance(double p) { return Uniform() < p; }
    double Normal()
    {
        const double u = 1.0 - Uniform();   // never 0, for the logarithm
        return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * M_PI * Uniform());
    }
    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[size_t(Below(static_cast<int>(i)))]);
    }
    template <typename T, size_t N>
    const T& Pick(const std::array<T, N>& items)
    {
        return items[size_t(Below(static_cast<int>(N)))];
    }

private:
    std::mt19937_64 m_engine;
};

struct SLonLat {
    double lon;
    double lat;
};

// A coarse outline of the lower 48 states, clockwise from Cape Flattery.
constexpr std::array<SLonLat, 64> kOutline{{
    {-124.7, 48.4}, {-123.0, 49.0}, {-95.2, 49.0},  {-94.8, 49.4},  {-89.6, 48.0},  {-84.8, 46.5},
    {-83.5, 46.0},  {-82.4, 43.0},  {-83.1, 42.0},  {-82.5, 41.7},  {-79.0, 42.9},  {-79.0, 43.3},
    {-76.8, 43.6},  {-75.0, 44.9},  {-71.5, 45.0},  {-70.0, 46.7},  {-67.8, 47.1},  {-67.0, 44.8},
    {-70.2, 43.6},  {-70.8, 42.6},  {-70.0, 41.8},  {-71.2, 41.4},  {-72.9, 41.2},  {-74.0, 40.5},
    {-74.1, 39.8},  {-74.9, 38.9},  {-75.1, 38.3},  {-75.9, 36.9},  {-75.5, 35.2},  {-76.6, 34.6},
    {-78.0, 33.9},  {-79.2, 33.2},  {-81.0, 32.0},  {-81.4, 30.3},  {-80.6, 28.4},  {-80.0, 26.8},
    {-80.4, 25.2},  {-81.2, 25.3},  {-81.8, 26.1},  {-82.8, 27.9},  {-82.7, 28.9},  {-84.3, 30.0},
    {-85.4, 29.7},  {-86.5, 30.4},  {-88.0, 30.3},  {-89.4, 30.2},  {-89.2, 29.1},  {-91.0, 29.3},
    {-93.8, 29.7},  {-94.8, 29.3},  {-96.5, 28.3},  {-97.2, 27.6},  {-97.2, 25.9},  {-99.5, 27.5},
    {-101.4, 29.8}, {-103.0, 29.0}, {-106.5, 31.8}, {-108.2, 31.8}, {-108.2, 31.3}, {-111.1, 31.3},
    {-114.8, 32.5}, {-117.1, 32.5}, {-120.6, 34.6}, {-124.3, 41.0},
}};

// Where traffic gathers: the larger metropolitan areas.
constexpr std::array<SLonLat, 52> kCities{{
    {-74.0, 40.7},   {-118.25, 34.05}, {-87.63, 41.88},  {-95.37, 29.76},  {-112.07, 33.45}, {-75.17, 39.95},
    {-98.49, 29.42}, {-117.16, 32.72}, {-96.8, 32.78},   {-84.39, 33.75},  {-80.19, 25.76},  {-122.33, 47.61},
    {-104.99, 39.74}, {-71.06, 42.36}, {-83.05, 42.33},  {-93.27, 44.98},  {-90.2, 38.63},   {-94.58, 39.1},
    {-111.89, 40.76}, {-122.42, 37.77}, {-122.68, 45.52}, {-115.14, 36.17}, {-86.78, 36.16},  {-80.84, 35.23},
    {-97.52, 35.47}, {-106.65, 35.08}, {-90.07, 29.95},  {-81.69, 41.5},   {-80.0, 40.44},   {-84.51, 39.1},
    {-86.16, 39.77}, {-83.0, 39.96},   {-90.05, 35.15},  {-81.66, 30.33},  {-82.46, 27.95},  {-81.38, 28.54},
    {-77.04, 38.9},  {-76.61, 39.29},  {-78.64, 35.78},  {-95.93, 41.26},  {-116.2, 43.62},  {-117.43, 47.66},
    {-108.5, 45.78}, {-121.49, 38.58}, {-87.91, 43.04},  {-78.88, 42.89},  {-96.79, 46.88},  {-106.49, 31.76},
    {-95.99, 36.15}, {-92.29, 34.75},  {-86.8, 33.52},   {-97.74, 30.27},
}};

constexpr double kCitySpreadDegrees = 0.8;

bool OnLand(double lon, double lat)
{
    bool inside = false;
    for (size_t i = 0, j = kOutline.size() - 1; i < kOutline.size(); j = i++) {
        const SLonLat& a = kOutline[i];
        const SLonLat& b = kOutline[j];
        if ((a.lat > lat) != (b.lat > lat) && lon < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon)
            inside = !inside;
    }
    return inside;
}

// A point on land: near a city with the given chance, anywhere otherwise.
SLonLat Place(CRandom& random, double cityShare)
{
    for (;;) {
        SLonLat p;
        if (random.Chance(cityShare)) {
            const SLonLat& city = random.Pick(kCities);
            p = {city.lon + random.Normal() * kCitySpreadDegrees, city.lat + random.Normal() * kCitySpreadDegrees};
        } else {
            p = {random.Uniform(-124.7, -67.0), random.Uniform(25.0, 49.4)};
        }
        if (OnLand(p.lon, p.lat))
            return p;
    }
}

std::string Degrees(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// East variation positive: about 15 degrees east on the west coast, 15 west
// in New England.
int MagVar(double lon)
{
    return static_cast<int>(std::lround((-96.0 - lon) * 0.55));
}

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kDigits = "0123456789";
constexpr const char* kConsonants = "BCDFGHJKLMNPQRSTVWXYZ";
constexpr const char* kVowels = "AEIOU";
constexpr std::array<const char*, 48> kStates{
    "AL", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "ID", "IL", "IN", "IA", "KS", "KY", "LA",
    "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND",
    "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};

// The choices of one character of an identifier shape: L letter, D digit,
// C consonant, V vowel, S a state code (two letters).
std::vector<std::string> Choices(char pattern)
{
    if (pattern == 'S')
        return {kStates.begin(), kStates.end()};
    std::vector<std::string> choices;
    const char* set = pattern == 'L' ? kLetters : pattern == 'D' ? kDigits : pattern == 'C' ? kConsonants : kVowels;
    for (const char* c = set; *c; ++c)
        choices.emplace_back(1, *c);
    return choices;
}

// Identifiers of the given shapes handed out without repeats, in a seeded
// order. The pool shuffles numbers and spells only those it hands out.
class CIdentPool {
public:
    CIdentPool(CRandom& random, std::initializer_list<const char*> shapes)
    {
        std::uint32_t total = 0;
        for (const char* shape : shapes) {
            SShape s{total, {}};
            std::uint32_t count = 1;
            for (const char* c = shape; *c; ++c) {
                s.positions.push_back(Choices(*c));
                count *= static_cast<std::uint32_t>(s.positions.back().size());
            }
            m_shapes.push_back(std::move(s));
            total += count;
        }
        m_numbers.resize(total);
        for (std::uint32_t n = 0; n < total; ++n)
            m_numbers[n] = n;
        random.Shuffle(m_numbers);
    }

    size_t Left() const { return m_numbers.size() - m_next; }
    std::string Take()
    {
        if (m_next == m_numbers.size())
            throw std::length_error("out of identifiers");
        const std::uint32_t number = m_numbers[m_next++];
        const SShape* shape = &m_shapes.front();
        for (const SShape& s : m_shapes)
            if (s.first <= number)
                shape = &s;
        std::uint32_t rest = number - shape->first;
        std::string text;
        for (auto p = shape->positions.rbegin(); p != shape->positions.rend(); ++p) {
            text.insert(0, (*p)[rest % p->size()]);
            rest /= static_cast<std::uint32_t>(p->size());
        }
        return text;
    }

private:
    struct SShape {
        std::uint32_t first;   // the number of its first text
        std::vector<std::vector<std::string>> positions;
    };
    std::vector<SShape> m_shapes;
    std::vector<std::uint32_t> m_numbers;
    size_t m_next = 0;
};

constexpr std::array<const char*, 32> kTownStarts{
    "SPRING", "OAK",   "CEDAR", "MAPLE", "RIVER", "ELM",   "PINE",  "FAIR",  "GREEN", "MILL",  "ROCK",
    "STONE",  "LAKE",  "WEST",  "EAST",  "NORTH", "CLEAR", "RED",   "WHITE", "BLUE",  "ASH",   "BIRCH",
    "EAGLE",  "FOX",   "IRON",  "SILVER", "GOLD", "HIGH",  "LONG",  "MARION", "WIL",  "BEL"};
constexpr std::array<const char*, 24> kTownEnds{
    "FIELD", "VILLE", "TON",   "BURG",  "DALE",  "WOOD",  "PORT",  "FORD",  "VIEW",  "LAND",  "MONT", "CREEK",
    "HAVEN", "BROOK", "RIDGE", "SPRINGS", "FALLS", "CITY", "HILL", "BEND",  "GROVE", "MOOR",  "WELL", "STEAD"};
constexpr std::array<const char*, 4> kLargerKinds{"INTL", "RGNL", "MUNI", "COUNTY"};
constexpr std::array<const char*, 5> kSmallerKinds{"MUNI", "AIRPARK", "FIELD", "MEMORIAL", "AIRSTRIP"};

std::string Town(CRandom& random)
{
    return std::string(random.Pick(kTownStarts)) + random.Pick(kTownEnds);
}

SCsvTable Table(std::vector<std::string> columns)
{
    SCsvTable table;
    table.columns = std::move(columns);
    return table;
}

void AddAirports(SSyntheticNavTables& tables, CRandom& random, int count)
{
    // A quarter of the airports, the larger ones, carry a "K" identifier; the
    // rest have letters and digits and no ICAO identifier.
    CIdentPool larger(random, {"LLL"});
    CIdentPool smaller(random, {"DLD", "LDD", "DDL", "SDD", "DSD"});
    tables.airports = Table({"icao", "ident", "name", "city", "lat", "lon", "elevation", "magvar", "runway", "flags"});
    for (int i = 0; i < count; ++i) {
        const bool isLarger = random.Chance(0.25) ? larger.Left() > 0 : smaller.Left() == 0;
        const std::string ident = (isLarger ? larger : smaller).Take();
        const SLonLat p = Place(random, 0.55);
        const std::string city = Town(random);
        const char* kind = isLarger ? random.Pick(kLargerKinds) : random.Pick(kSmallerKinds);
        const int elevation = static_cast<int>(random.Uniform(0, p.lon < -104 ? 7000 : 1500));
        const int runway = static_cast<int>(isLarger ? random.Uniform(4000, 12000) : random.Uniform(1500, 5000));
        const int flags = isLarger ? (random.Chance(0.5) ? 3 : 2) : (random.Chance(0.6) ? 4 : random.Below(3));
        tables.airports.rows.push_back({isLarger ? "K" + ident : std::string(), ident, city + " " + kind, city,
                                        Degrees(p.lat), Degrees(p.lon), std::to_string(elevation),
                                        std::to_string(MagVar(p.lon)), std::to_string(runway),
                                        std::to_string(flags)});
    }
}

void AddNavaids(SSyntheticNavTables& tables, CRandom& random, int vors, int ndbs)
{
    // VORs and NDBs share the three-letter identifiers without repeats.
    CIdentPool idents(random, {"LLL"});
    // High, low and terminal classes of the usual navaid kinds.
    constexpr std::array<int, 8> kClasses{129, 129, 130, 66, 65, 34, 40, 72};
    tables.vors = Table({"ident", "name", "lat", "lon", "class", "magvar", "mhz"});
    for (int i = 0; i < vors; ++i) {
        const std::string ident = idents.Take();
        const SLonLat p = Place(random, 0.3);
        tables.vors.rows.push_back({ident, Town(random), Degrees(p.lat), Degrees(p.lon),
                                    std::to_string(random.Pick(kClasses)), std::to_string(MagVar(p.lon)),
                                    Fixed(108.0 + 0.05 * random.Below(200), 2)});
    }
    tables.ndbs = Table({"ident", "name", "lat", "lon", "magvar", "khz"});
    for (int i = 0; i < ndbs; ++i) {
        const std::string ident = idents.Take();
        const SLonLat p = Place(random, 0.3);
        tables.ndbs.rows.push_back({ident, Town(random), Degrees(p.lat), Degrees(p.lon),
                                    std::to_string(MagVar(p.lon)), Fixed(190 + random.Below(346), 0)});
    }
}

void AddFixes(SSyntheticNavTables& tables, CRandom& random, int count)
{
    CIdentPool idents(random, {"CVCVC", "CVCCV"});
    tables.fixes = Table({"ident", "lat", "lon"});
    for (int i = 0; i < count; ++i) {
        const std::string ident = idents.Take();
        const SLonLat p = Place(random, 0.5);
        tables.fixes.rows.push_back({ident, Degrees(p.lat), Degrees(p.lon)});
    }
}

using Kind = SNavField::Kind;

struct SFileOut {
    std::int32_t fileId;
    const char* fileName;
    const char* headerName;
    const SCsvTable* table;
    SNavFileLayout layout;
};

// A file whose layout is its own, built whole.
struct SLayoutFileOut {
    std::int32_t fileId;
    const char* fileName;
    const char* headerName;
    const Bytes* content;
};

} // namespace

SSyntheticNavCounts SSyntheticNavCounts::Nation(double fraction)
{
    const SSyntheticNavCounts full;
    const auto scaled = [fraction](int n) { return std::max(1, static_cast<int>(std::lround(n * fraction))); };
    const SSyntheticLayoutCounts& layout = full.layout;
    return {scaled(full.airports), scaled(full.vors), scaled(full.ndbs), scaled(full.fixes),
            {scaled(layout.airwayEnds), scaled(layout.obstacles), scaled(layout.specialUse), scaled(layout.terminal)}};
}

SSyntheticNavTables MakeSyntheticNavTables(const SSyntheticNavCounts& counts, std::uint64_t seed)
{
    SSyntheticNavTables tables;
    CRandom random(seed);
    AddAirports(tables, random, counts.airports);
    AddNavaids(tables, random, counts.vors, counts.ndbs);
    AddFixes(tables, random, counts.fixes);
    return tables;
}

bool WriteSyntheticNavDataSet(const std::string& outputRoot, const SSyntheticNavCounts& counts, std::string& error,
                              std::uint64_t seed)
{
    try {
        const SSyntheticNavTables tables = MakeSyntheticNavTables(counts, seed);
        const std::vector<SFileOut> files{
            {116, "airport.dat", "AIRPORT", &tables.airports,
             {{{Kind::Name, "icao"}, {Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::Name, "city"},
               {Kind::MicroDegrees, "lat", 0, true}, {Kind::MicroDegrees, "lon"}, {Kind::Int, "elevation"},
               {Kind::Int, "magvar"}, {Kind::Int, "runway"}, {Kind::Int, "flags"}}}},
            {117, "vor.dat", "VOR", &tables.vors,
             {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
               {Kind::MicroDegrees, "lon"}, {Kind::Int, "class"}, {Kind::Int, "magvar"}, {Kind::Real, "mhz"},
               {Kind::Skip, "", 4}}}},
            {118, "ndb.dat", "NDB", &tables.ndbs,
             {{{Kind::Name, "ident"}, {Kind::Name, "name"}, {Kind::MicroDegrees, "lat", 0, true},
               {Kind::MicroDegrees, "lon"}, {Kind::Int, "magvar"}, {Kind::Real, "khz"}}}},
            {122, "wpt.dat", "WPT", &tables.fixes,
             {{{Kind::Name, "ident"}, {Kind::MicroDegrees, "lat", 0, true}, {Kind::MicroDegrees, "lon"}}}},
        };

        const SSyntheticLayoutFiles layoutFiles = MakeSyntheticLayoutFiles(tables, counts.layout, 290, seed);
        const std::vector<SLayoutFileOut> laidOver{
            {119, "airway.dat", "AIRWAY", &layoutFiles.airways},
            {123, "dof.dat", "DOF", &layoutFiles.obstacles},
            {120, "suas.dat", "SUAS", &layoutFiles.specialUse},
            {121, "term.dat", "TERM", &layoutFiles.terminal},
        };

        SCatalogue catalogue;
        SCatalogueSubscription subscription{1, 0, 0, 1, 0, 0, 1, "US Navigation Data", {}};
        for (const SFileOut& file : files) {
            catalogue.files.push_back({file.fileId, 1, 1, 0, "US\\Nav", file.headerName, file.fileName});
            subscription.fileIds.push_back(file.fileId);
        }
        for (const SLayoutFileOut& file : laidOver) {
            catalogue.files.push_back({file.fileId, 1, 1, 0, "US\\Nav", file.headerName, file.fileName});
            subscription.fileIds.push_back(file.fileId);
        }
        catalogue.subscriptions.push_back(subscription);
        if (!WriteCatalogue(catalogue, JoinPath(outputRoot, "Services\\Quazel\\subdata.dat"))) {
            error = "cannot write the catalogue below " + outputRoot;
            return false;
        }

        for (const SFileOut& file : files) {
            Bytes content;
            if (!BuildIndexedNavFile(file.layout, *file.table, 0, 290, content, error)) {
                error = std::string(file.fileName) + ": " + error;
                return false;
            }
            WriteDataFile(JoinPath(outputRoot, std::string("US\\Nav\\") + file.fileName), content,
                          {file.fileId, 0, 0, file.headerName});
        }
        for (const SLayoutFileOut& file : laidOver)
            WriteDataFile(JoinPath(outputRoot, std::string("US\\Nav\\") + file.fileName), *file.content,
                          {file.fileId, 0, 0, file.headerName});
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    return true;
}
