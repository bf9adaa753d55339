#include "GDImage.h"
#include "Icon.h"
#include "IconList.h"
#include "ScratchFolder.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SRecord {
    std::string name;
    std::int32_t kind;
    Bytes data;
};

void PutInt32(Bytes& out, std::int32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(std::uint32_t(value) >> (8 * i)));
}

// The icon package as the program's tools write it.
Bytes Package(const std::vector<SRecord>& records, std::int32_t count)
{
    Bytes out;
    PutInt32(out, count);
    for (const SRecord& record : records) {
        PutInt32(out, static_cast<std::int32_t>(record.name.size()));
        out.insert(out.end(), record.name.begin(), record.name.end());
        out.push_back(0);
        PutInt32(out, record.kind);
        PutInt32(out, static_cast<std::int32_t>(record.data.size()));
        out.insert(out.end(), record.data.begin(), record.data.end());
    }
    return out;
}

Bytes Package(const std::vector<SRecord>& records)
{
    return Package(records, static_cast<std::int32_t>(records.size()));
}

// A small picture of a few colours, different for each seed.
std::unique_ptr<CGDImage> Picture(int seed)
{
    auto image = std::make_unique<CGDImage>(7 + seed, 5);
    for (int y = 0; y < image->GetHeight(); ++y)
        for (int x = 0; x < image->GetWidth(); ++x)
            image->SetPixel(x, y, ((x + y + seed) % 4) * 0x402010);
    return image;
}

struct IconPackage : ScratchFolderTest {
    fs::path package;
    fs::path log;
    std::unique_ptr<CIconList> list;

    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        package = root / "images.dat";
        log = root / "QzLog.txt";
        SetDebugLogPath(log.string());
    }
    void TearDown() override
    {
        if (list)
            list->DeleteAll();
        SetDebugLogPath("");
        ScratchFolderTest::TearDown();
    }
    void Write(const Bytes& bytes) { WriteWholeFile(package, std::string(bytes.begin(), bytes.end())); }
    CIconList& Load()
    {
        if (list)
            list->DeleteAll();
        fs::remove(log);
        list = std::make_unique<CIconList>(package.string());
        return *list;
    }
    // The lines that report the package's damage, apart from those of names
    // it lacks.
    int DamageLines() const
    {
        int n = 0;
        for (const std::string& line : ReadFileLines(log))
            n += line.find("has no picture") == std::string::npos;
        return n;
    }
};

TEST_F(IconPackage, LooksNamesUpInLowerCaseAndTheLaterDuplicateWins)
{
    const auto first = Picture(1);
    const auto second = Picture(2);
    const auto other = Picture(3);
    Write(Package({{"cessnaicon", 1, first->EncodeRawPixels()},
                   {"Capitals", 1, other->EncodeRawPixels()},
                   {"cessnaicon", 1, second->EncodeRawPixels()}}));
    CIconList& icons = Load();

    ASSERT_EQ(icons.GetSize(), 3);
    EXPECT_EQ(icons.GetIcon(1)->GetName(), "Capitals");
    for (const char* name : {"cessnaicon", "CessnaIcon", "CESSNAICON"}) {
        ASSERT_NE(icons.FindImage(name), nullptr) << name;
        EXPECT_TRUE(icons.FindImage(name)->Equals(*second)) << name;
    }
    EXPECT_EQ(icons.FindImage("Capitals"), nullptr) << "stored names with capitals are never found";
    EXPECT_EQ(icons.FindImage("capitals"), nullptr);
    EXPECT_EQ(icons.FindImage("cessna"), nullptr);
    EXPECT_EQ(icons.FindImage(""), nullptr);
    // Each name the package lacks is logged the first time it is asked for.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(icons.FindImage("Cessna"), nullptr);
    const std::vector<std::string> lines = ReadFileLines(log);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("has no picture \"capitals\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("has no picture \"cessna\""), std::string::npos) << lines[1];
}

TEST_F(IconPackage, EachKindDecodesWithItsEncoding)
{
    const auto image = Picture(4);
    struct SCase {
        const char* name;
        std::int32_t kind;
        Bytes data;
    };
    const SCase cases[] = {
        {"raw", 1, image->EncodeRawPixels()},
        {"runs7", 3, image->EncodePalette7Rle()},
        {"pairs", 4, image->EncodePaletteRle()},
        {"palette", 8, image->EncodePalette8()},
        {"palettezero", 0, image->EncodePalette8()},   // every other kind is a palette picture
        {"palettetwo", 2, image->EncodePalette8()},
    };
    std::vector<SRecord> records;
    for (const SCase& c : cases)
        records.push_back({c.name, c.kind, c.data});
    Write(Package(records));
    CIconList& icons = Load();

    ASSERT_EQ(icons.GetSize(), 6);
    for (const SCase& c : cases) {
        const CGDImage* found = icons.FindImage(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_TRUE(found->Equals(*image)) << c.name;
    }
}

TEST_F(IconPackage, AnEmptyOrMissingPackageGivesNoIcons)
{
    Write(Package({}, 0));
    EXPECT_EQ(Load().GetSize(), 0);
    EXPECT_EQ(DamageLines(), 0) << "an empty package is not damaged";

    fs::remove(package);
    EXPECT_EQ(Load().GetSize(), 0);
    EXPECT_EQ(list->FindImage("cessnaicon"), nullptr);
    EXPECT_EQ(DamageLines(), 1);
}

// A damaged package keeps the icons read whole before the damage, drops
// pictures that do not decode, and is reported by one log line.
TEST_F(IconPackage, DamagedPackagesKeepWhatWasReadWholeAndLogOnce)
{
    const auto image = Picture(5);
    const SRecord good{"good", 1, image->EncodeRawPixels()};
    const Bytes twoGood = Package({good, {"also", 3, image->EncodePalette7Rle()}});
    Bytes garbled = image->EncodeRawPixels();
    garbled.resize(garbled.size() / 2);

    struct SCase {
        const char* what;
        Bytes file;
        int icons;
    };
    // A good package that announces a second record, and that record's start:
    // a name length, or the name "x" with a kind and a data length.
    auto withSecond = [&good](std::int32_t nameLength, std::int32_t dataLength = 0) {
        Bytes bytes = Package({good}, 2);
        PutInt32(bytes, nameLength);
        if (nameLength == 1) {
            bytes.insert(bytes.end(), {'x', 0});
            PutInt32(bytes, 1);
            PutInt32(bytes, dataLength);
        }
        return bytes;
    };
    const SCase cases[] = {
        {"count only partly there", {2, 0}, 0},
        {"negative count", Package({good}, -1), 0},
        {"cut inside the second record", Bytes(twoGood.begin(), twoGood.end() - 3), 1},
        {"count larger than the records", Package({good}, 1000000000), 1},
        {"name longer than the file", withSecond(0x7FFFFFFF), 1},
        {"negative name length", withSecond(-2), 1},
        {"data longer than the file", withSecond(1, 0x7FFFFFFF), 1},
        {"negative data length", withSecond(1, -5), 1},
        {"picture that does not decode", Package({{"bad", 1, garbled}, good, {"none", 4, {}}}), 1},
    };
    for (const SCase& c : cases) {
        Write(c.file);
        CIconList& icons = Load();
        EXPECT_EQ(icons.GetSize(), c.icons) << c.what;
        EXPECT_EQ(icons.FindImage("good") != nullptr, c.icons > 0) << c.what;
        EXPECT_EQ(icons.FindImage("bad"), nullptr) << c.what;
        EXPECT_EQ(DamageLines(), 1) << c.what;
    }
}

TEST_F(IconPackage, EveryCutOfAPackageReadsWithoutHarm)
{
    const auto image = Picture(6);
    const Bytes whole = Package({{"one", 1, image->EncodeRawPixels()},
                                 {"two", 3, image->EncodePalette7Rle()},
                                 {"three", 4, image->EncodePaletteRle()},
                                 {"four", 8, image->EncodePalette8()}});
    int previous = 0;
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        Write(Bytes(whole.begin(), whole.begin() + length));
        const int icons = Load().GetSize();
        EXPECT_GE(icons, previous) << length;
        EXPECT_EQ(DamageLines(), length == whole.size() ? 0 : 1) << length;
        previous = icons;
    }
    EXPECT_EQ(previous, 4);
}

} // namespace
