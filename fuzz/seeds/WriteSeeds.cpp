// Writes the binary seeds of fuzz/corpus/ with the same writers the unit tests
// use, so every seed is a well-formed input the fuzzers can start from:
//   build-asan/fuzz/fuzz_write_seeds fuzz/corpus
// The text seeds (NMEA, weather text, XML, HTTP) and the cursor, icon package
// and Garmin USB seeds are kept by hand.

#include "AirspaceFileWriter.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "BinPackageWriter.h"
#include "BinaryRouteWriter.h"
#include "ChartFileWriter.h"
#include "DataFileWriter.h"
#include "DirectorySample.h"
#include "File.h"
#include "FileCombiner.h"
#include "FuzzFolder.h"
#include "GDImage.h"
#include "GDImageList.h"
#include "GribWriter.h"
#include "MapTiles.h"
#include "MemoryFile.h"
#include "Pilot.h"
#include "PilotList.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "SUASList.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "XMBlockWriter.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path g_corpus;

void WriteSeed(const std::string& target, const std::string& name, std::uint8_t selector, const Bytes& bytes,
               bool withSelector = true)
{
    fs::create_directories(g_corpus / target);
    std::ofstream out(g_corpus / target / name, std::ios::binary | std::ios::trunc);
    if (withSelector)
        out.put(static_cast<char>(selector));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A true-colour image with the given number of colours in diagonal bands.
CGDImage* ColouredImage(int width, int height, int colours)
{
    auto* image = new CGDImage(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image->SetPixel(x, y, 0x102030 * ((x + y) % colours + 1));
    return image;
}

void WriteImageSeeds(const fs::path& scratch)
{
    const std::unique_ptr<CGDImage> coloured(ColouredImage(9, 7, 6));
    const CGDImage& image = *coloured;
    const ImageBytes forms[] = {image.EncodePng(), image.EncodeJpeg(60), image.EncodeSortedPaletteZ(),
                                image.EncodePalette8(), image.EncodeRawPixels(), image.EncodeRawUncompressed(),
                                image.EncodePalette7Rle(), image.EncodePaletteRle(), image.EncodePalette8Rle(),
                                image.EncodeNibbles(), image.EncodeNibblesWide(), image.EncodePalette7RleBz(),
                                image.EncodeListRle7()};
    std::uint8_t selector = 0;
    for (const ImageBytes& form : forms) {
        WriteSeed("Image", "form" + std::to_string(selector), selector, Bytes(form.begin(), form.end()));
        ++selector;
    }
    const std::string tiles = (scratch / "tiles.dat").string();
    {
        CMapTiles file(tiles, 4, 3, 6, 5, 0, 0);
        const std::unique_ptr<CGDImage> tile(ColouredImage(6, 5, 4));
        int column = 0;
        for (int type : {1, 5, 9, 12})
            file.WriteTileImage(column++, 0, *tile, type);
        file.WritePngTile(2, 2, *tile);
    }
    WriteSeed("Image", "tiles", selector++, ReadAll(tiles));
    const std::string listPath = (scratch / "list.dat").string();
    {
        CGDImageList list;
        for (int colours : {1, 5})
            list.AddIfAbsent(ColouredImage(6, 5, colours));
        CFile section(listPath, CFile::modeCreate | CFile::modeWrite);
        list.WriteList(section);
        list.DeleteAll();
    }
    WriteSeed("Image", "list", selector, ReadAll(listPath));

    const std::unique_ptr<CGDImage> radar(ColouredImage(24, 20, 3));
    const ImageBytes png = radar->EncodePng();
    WriteSeed("Nexrad", "png", 0, Bytes(png.begin(), png.end()), false);
}

void WritePackageSeeds(const fs::path& scratch)
{
    const fs::path source = scratch / "package";
    fs::create_directories(source / "Nav");
    std::ofstream(source / "readme.txt") << "sample";
    std::ofstream(source / "Nav" / "x.dat") << std::string(300, 'x');
    CFileCombiner combiner;
    combiner.CombineFolder(source.string() + "/", (scratch / "package.qzp").string());
    WriteSeed("Package", "package", 0, ReadAll(scratch / "package.qzp"));

    CMemoryFile memory(256);
    memory.WriteString("settings");
    memory.WriteInt(42);
    memory.Save((scratch / "memory.dat").string());
    WriteSeed("Package", "memory", 1, ReadAll(scratch / "memory.dat"));
    WriteSeed("Package", "header", 2, ReadAll(std::string(qz::SourceDir()) + "/data/US/Nav/ndb.dat"));
}

// A downloaded package of all three chunk codecs, and a catalogue document.
void WriteUpdatesSeeds()
{
    CBinPackageWriter package(500);
    const std::string data = MakeDataFile(500, 2612, 3, std::string(4000, 'w'));
    package.AddChunkEntry("wx.dat", {{0, data.substr(0, 200)}, {1, data.substr(200, 2000)}, {2, data.substr(2200)}});
    package.AddZlibEntry("wx2.dat", {"zlib", "chunks"});
    package.AddRawEntry(0, "empty.dat", "");
    const std::string bytes = package.GetBytes();
    WriteSeed("Updates", "package", 0, Bytes(bytes.begin(), bytes.end()));
    const std::string catalogue =
        "<SubscriptionData Version=\"1\"><DownloadServers><DownloadServer Preference=\"2\">http://a</DownloadServer>"
        "</DownloadServers><ActiveSubscriptions><SubscriptionProduct ID=\"7\" Name=\"Wx\"><ExpirationDate>2027:01:01"
        "</ExpirationDate><DownloadContents><SubscriptionItem ID=\"500\" FileType=\"1\" Filename=\"wx.bin\" "
        "InstallPath=\"US\\Wx\" Priority=\"3\"><ID>500</ID><RevisionNum>3</RevisionNum><DownloadPath>items/wx"
        "</DownloadPath><FileSize>5000000000</FileSize><NumberFiles>2</NumberFiles><Status>9</Status>"
        "</SubscriptionItem><SubscriptionItem ID=\"501\"><ID>500</ID></SubscriptionItem></DownloadContents>"
        "</SubscriptionProduct></ActiveSubscriptions></SubscriptionData>";
    WriteSeed("Updates", "catalogue", 1, Bytes(catalogue.begin(), catalogue.end()));
}

// The bytes of a data file after its container header.
Bytes DataFileContent(const fs::path& path)
{
    Bytes bytes = ReadAll(path);
    bytes.erase(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 106));
    return bytes;
}

// A chart seed: the index's length, the index, then the page or image file.
void WriteChartSeed(const std::string& name, std::uint8_t selector, const fs::path& index, const fs::path& data)
{
    Bytes seed;
    const Bytes indexBytes = DataFileContent(index);
    AppendInt32(seed, static_cast<std::int32_t>(indexBytes.size()));
    seed.insert(seed.end(), indexBytes.begin(), indexBytes.end());
    const Bytes dataBytes = DataFileContent(data);
    seed.insert(seed.end(), dataBytes.begin(), dataBytes.end());
    WriteSeed("Charts", name, selector, seed);
}

void WriteChartSeeds(const fs::path& scratch)
{
    const std::string folder = (scratch / "charts").string() + "/";
    const std::unique_ptr<CGDImage> page(ColouredImage(12, 10, 3));
    const std::unique_ptr<CGDImage> strip(ColouredImage(3, 10, 2));
    SPlatePage plate;
    plate.record = {"SEATTLE", "SEATTLE-TACOMA INTL", "ILS RWY 16R", "SEA", true, 1, 1, 900, 1300, 47.45, -122.3,
                    450, 650, 40, 10, "text"};
    plate.image = page.get();
    for (int version : {5, 6}) {
        WritePlateBook(folder, "NW1", version, "2026:01:22", {plate, plate}, {strip.get()});
        WriteChartSeed("plates" + std::to_string(version), 0, folder + "NW1.HDR", folder + "NW1.DAT");
    }
    WriteDiagrams(folder, {{"KSEA", page.get()}, {"KPAE", strip.get()}});
    WriteChartSeed("diagrams", 1, folder + "Diagrams/Diagrams.SEI", folder + "Diagrams/Diagrams.SED");
    for (const bool newIndex : {true, false}) {
        WriteDirectoryBook(folder, "NW", newIndex, newIndex ? 2 : 1, {{"SEA", "SEATTLE", 1}, {"PAE", "PAINE", 0}},
                           {page.get(), strip.get()});
        WriteChartSeed(newIndex ? "directory2" : "directory", newIndex ? 2 : 3, folder + (newIndex ? "NW.HDR2" : "NW.HDR"),
                       folder + "NW.DAT");
    }
    SRasterIndex index;
    index.name = "Seattle SEC";
    index.tileSize = 8;
    index.widths = {24, 12, 6, 3, 2};
    index.heights = {20, 10, 5, 3, 2};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            index.grid.push_back({column * 20, row * 16, 48.0 - row, -123.0 + column});
    index.outline = index.grid;
    WriteRasterChart(folder + "Seattle", "Chart", index, {page.get()});
    WriteChartSeed("raster", 4, folder + "Seattle/Chart.SEI2", folder + "Seattle/Chart.SED");
}

void WriteWeatherSeeds()
{
    GribFixture plain;
    WriteSeed("Grib", "plain", 0, WriteGrib(plain).bytes, false);
    GribFixture masked;
    masked.bitmap = {1, 0, 1, 1, 0, 1};
    masked.bitsPerValue = 12;
    masked.packed = {1, 2, 3, 4};
    WriteSeed("Grib", "masked", 0, WriteGrib(masked).bytes, false);

    const std::string text = "KSEA 121753Z 27010KT 10SM CLR 15/08 A2992\nKPAE 121753Z 20005KT 6SM BR OVC008 10/09 A2990\n";
    const Bytes payload(text.begin(), text.end());
    const std::int32_t length = std::int32_t(payload.size());
    WriteSeed("XMProduct", "zlib-text", 0, MakeCompressedBlock(70, 14, 0, ZlibCompress(payload), length, 0), false);
    WriteSeed("XMProduct", "ppm-text", 0, MakeCompressedBlock(90, 22, 1, PpmCompress(payload), length, 0), false);
    SRasterLayout layout;
    layout.type = 1;
    layout.centerLatitude = 47.5;
    layout.centerLongitude = -122.3;
    layout.scaleLatitude = 0.01;
    layout.width = 16;
    layout.height = 8;
    layout.pixelSizeM = 1000;
    Bytes pixels(16 * 8);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = std::uint8_t(i % 7 < 3 ? 0 : i % 5);
    WriteSeed("XMProduct", "raster", 0, MakeZlibRaster(layout, pixels), false);
    WriteSeed("XMProduct", "coverage", 0, MakeCoverageBlock(4, 0, Bytes(20, 0x5A)), false);
}

// The catalogue's records as they lie inside its packed form.
void WriteCatalogueSeed()
{
    CMemoryFile catalogue(CMemoryFile::kPackedLimit);
    if (!catalogue.Load(std::string(qz::SourceDir()) + "/data/Services/Quazel/subdata.dat"))
        return;
    Bytes records;
    for (std::uint8_t byte = 0;; records.push_back(byte)) {
        const std::int32_t before = catalogue.GetCursor();
        catalogue.Read(&byte, 1);
        if (catalogue.GetCursor() == before)
            break;
    }
    WriteSeed("NavData", "catalogue", 13, records);
}

// Special-use airspace: the sample set holds none, so two of our own, one of
// them across the date line.
void WriteSpecialUseSeed(const fs::path& scratch)
{
    const std::vector<SAirspaceSource> airspaces = {
        {1, "R-6701", 0, 18000, "", {{47.0, -122.5}, {47.2, -122.5}, {47.2, -122.2}, {47.0, -122.5}}},
        {2, "W-ANTI", 0, 50000, "", {{51.0, 179.5}, {52.0, 179.5}, {52.0, -179.5}, {51.0, -179.5}, {51.0, 179.5}}},
    };
    const std::string file = (scratch / "suas.dat").string();
    WriteDataFile(file, AirspaceFileBytes(4, 612, airspaces, EAirspacePoints::Degrees), {CSUASList::kFileId, 0, 0, "SUAS"});
    WriteSeed("NavData", "suas", 5, ReadAll(file));
}

// One seed per file of the directory's sample region.
void WriteDirectorySeeds()
{
    for (int file = 0; file < int(std::size(kDirectoryFiles)); ++file)
        WriteSeed("Directory", kDirectoryFiles[file], std::uint8_t(file), DirectorySampleContent(file));
}

void WriteRouteSeeds(const fs::path& scratch)
{
    WriteSeed("Route", "xml", 0, ReadAll(std::string(qz::SourceDir()) + "/data/SeattleToEverett.dts"), false);
    const std::string path = (scratch / "binary.dts").string();
    WriteBinaryRoute(path);
    WriteSeed("Route", "binary", 0, ReadAll(path), false);
}

void WritePlanningSeeds(const fs::path& scratch)
{
    WriteSeed("PlanningFiles", "aircraft", 0, ReadAll(std::string(qz::SourceDir()) + "/planning/tests/data/Skyhawk.acft"));
    const std::string track = "01 02 05 38.500000 -77.250000 90.00 120.00 03500\n"
                              "01 02 10 38.510000 -77.240000 92.00 121.00 03600\n";
    WriteSeed("PlanningFiles", "track", 1, Bytes(track.begin(), track.end()));

    fs::create_directories(scratch / "Local");
    CPilotList pilots(scratch.string());
    auto* pilot = new CPilot;
    pilot->SetId(1);
    pilot->SetFirstName("Ada");
    pilot->SetLastName("Lovelace");
    pilots.Add(pilot);
    pilots.Save();
    pilots.DeleteAll();
    WriteSeed("PlanningFiles", "pilots", 2, ReadAll(scratch / "Local" / "Pilots.DAT"));

    CUserWaypointList points(scratch.string());
    auto* point = new CUserWaypoint;
    point->SetIdent("HOME");
    point->SetPosition(CChartPoint(47.9, -122.28));
    points.Add(point);
    points.Save(scratch.string());
    points.DeleteAll();
    WriteSeed("PlanningFiles", "user-waypoints", 3, ReadAll(scratch / "Local" / "UserPts.DAT"));
}

// Every preferences group as the program saves it, and a profile.
void WritePrefsSeeds(const fs::path& scratch)
{
    const std::string root = scratch.string();
    const CAppDataPaths folders("QzEngine", FolderSourcesBelow(root));
    CRegistryProfile profile(root + "/profile.ini");
    profile.WriteProfileString("XMLink", "CommonFiles", root + "/common");
    profile.WriteProfileString("Settings", "Lat", "47.640600");
    fs::create_directories(fs::path(folders.GetSettingsPath()) / "Local");
    CAllPrefs(0, folders, &profile).Save();
    WriteSeed("Prefs", "preferences", 0, ReadAll(fs::path(folders.GetSettingsPath()) / "Local" / "prefsV6.xml"));
    WriteSeed("Prefs", "profile", 1, ReadAll(root + "/profile.ini"));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    g_corpus = argv[1];
    const fs::path scratch = fs::temp_directory_path() / "qz-fuzz-seeds";
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    WriteImageSeeds(scratch);
    WritePackageSeeds(scratch);
    WriteUpdatesSeeds();
    WriteWeatherSeeds();
    WriteCatalogueSeed();
    WriteSpecialUseSeed(scratch);
    WriteDirectorySeeds();
    WriteRouteSeeds(scratch);
    WritePlanningSeeds(scratch);
    WritePrefsSeeds(scratch);
    WriteChartSeeds(scratch);
    fs::remove_all(scratch);
    return 0;
}
