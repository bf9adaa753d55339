// Random edits of valid product files of every type the poll reads: each must
// end in a product (or none) without reading outside its bytes, and what a
// product accepts must hold together. Seeds are fixed so a failure repeats.

#include "XMDataList.h"

#include "GribWriter.h"
#include "XMBlockWriter.h"
#include "XMProductType1.h"
#include "XMProductType9.h"
#include "XMReportProduct.h"
#include "XMTestSupport.h"

#include <algorithm>
#include <memory>
#include <random>

namespace {

using XMProductFuzz = CXMTest;

// Returns small blocks that are accepted as they stand, because edits of an already refused block
// would reach little of the parsing. The test below asserts this before it changes anything, so a
// new seed must give a valid product by itself.
std::vector<Bytes> Seeds()
{
    const std::int32_t now = std::int32_t(kTestNow);
    std::vector<Bytes> seeds;

    Bytes records(3 * 22, 0x21);
    Bytes storm(18, 0);
    storm[0] = 2;
    storm[1] = 1;
    // Both length fields say 3 * 22 = 66, the number of record bytes appended below.
    PutInt16(storm, 2, std::int16_t(records.size()));
    PutInt16(storm, 4, std::int16_t(records.size()));
    PutInt32(storm, 6, now);
    storm.insert(storm.end(), records.begin(), records.end());
    seeds.push_back(storm);

    seeds.push_back(MakeCoverageBlock(4, now, Bytes(18, 0x5A)));
    seeds.push_back(MakeCoverageBlock(56, now, Bytes(4, 0xA5)));

    SRasterLayout layout;
    layout.type = 6;
    layout.time = now;
    layout.width = 6;
    layout.height = 4;
    layout.pixelSizeM = 2000;
    // The 6 by 4 layout needs 24 values, and at least one of them must be 1, since lightning
    // without a strike is invalid.
    seeds.push_back(MakeZlibRaster(layout, {0, 1, 0, 0, 2, 1, 1, 0, 0, 0, 0, 0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}));

    // The layout is reused with only its type changed, so time and size stay those of the
    // lightning raster.
    for (const std::uint8_t type : {1, 7, 8}) {
        layout.type = type;
        seeds.push_back(MakeZlibRaster(layout, {0, 1, 7, 3, 2, 1, 6, 0, 0, 4, 5, 0, 3, 0, 1, 0, 2, 0, 0, 7, 0, 1, 1, 1}));
    }

    GribFixture grid;
    // The bitmap leaves out one of six points, so exactly five packed values follow. The second
    // grid has no such gap, which makes the two grids differ in the points they cover.
    grid.bitmap = {1, 1, 0, 1, 1, 1};
    grid.packed = {1, 2, 3, 4, 5};
    Bytes winds = WriteGrib(grid).bytes;
    const Bytes second = WriteGrib(GribFixture{}).bytes;
    winds.insert(winds.end(), second.begin(), second.end());
    Bytes windBlock = MakeCompressedBlock(9, 16, 0, ZlibCompress(winds), std::int32_t(winds.size()), now);
    windBlock[15] = 12;
    seeds.push_back(windBlock);

    Bytes model = MakeCompressedBlock(15, 60, 0, ZlibCompress(Bytes(300, 9)), 300, now);
    // Grid kind 1 is needed here; a type 13 grid of kind 2, for one, is refused.
    model[15] = 1;
    seeds.push_back(model);

    const std::string pireps = "PIREPs\nheading\nDEN UUA /OV DEN = 4011055 X\nSEA UA = 47122 Y\n";
    const std::string aireps = "AIREPs\nARP XYZ123 4530N12015W 1200\nARP Q  3015S 12015E X\n";
    for (const auto& [type, text] : {std::pair{70, pireps}, std::pair{71, aireps}}) {
        const Bytes bytes(text.begin(), text.end());
        const Bytes packed = ZlibCompress(bytes);
        // A short text can grow when it is compressed, so the declared length is the larger of the
        // two sizes and is not below the packed one.
        const std::size_t limit = std::max(bytes.size(), packed.size());
        seeds.push_back(MakeCompressedBlock(std::uint8_t(type), 14, 0, packed, std::int32_t(limit), now));
    }

    const std::pair<std::uint8_t, std::string> texts[] = {
        {27, "AIRMETS\nA1\n.plotinfo\nAREA\n{\n 40:30:00 N  100:15:30 W\n}\n\n"},
        {28, "SIGMETS\nS1\n.plotinfo\nAREA\n{\n 30:00:00 N  100:00:00 W\n}\n\n"},
        {31, "W1\nW2\n\\LLOC\nX\nW3\n"},
        {35, "TFRS\n<TFRSET><TFRCOUNT>1</TFRCOUNT><TFR1><ID>1</ID></TFR1></TFRSET>"},
        {37, "ANALYSIS\n 1010\n\n24HR\n" + std::string(100, 'X') + "\n"},
        {72, "raw payload"},
    };
    for (const auto& [type, text] : texts)
        seeds.push_back(MakeTextBlock(type, 14, text, 0, now));
    seeds.push_back(MakeTextBlock(38, 16, "raw payload", 0, now));
    // The first report is exactly 32 characters long; a NUL separates it from a second one that
    // breaks off early.
    seeds.push_back(MakeTextBlock(5, 22, std::string("XM KXYZ 121753Z 27010KT 10SM CLR", 32) + '\0' + "XM KABC 1217", 0, now));
    SRasterLayout mosaic;
    mosaic.time = now;
    mosaic.scaleLatitude = 40;
    mosaic.width = 8;
    mosaic.height = 4;
    mosaic.pixelSizeM = 4000;
    std::array<std::int16_t, 16> levels{};
    // The cells below use the values 0 to 3, so the one level that differs, number 3, is in use.
    levels.fill(128);
    levels[3] = 9;
    const Bytes cells{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 3};
    seeds.push_back(MakeMosaicBlock(mosaic, levels, cells, 0));
    seeds.push_back(MakeMosaicBlock(mosaic, levels, cells, 3));
    return seeds;
}

TEST_F(XMProductFuzz, MutatedProductFiles)
{
    // Checked before any edit: if a seed were refused from the start, the rounds drawn from it
    // would test little beyond that refusal. The message names the type byte.
    const std::vector<Bytes> seeds = Seeds();
    for (const Bytes& seed : seeds) {
        int code = 0;
        std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(seed.data(), seed.size(), code));
        ASSERT_TRUE(product && product->m_valid) << int(seed[0]);
    }

    // Bytes at the limits of signed and unsigned values upset lengths and counts, while line end,
    // blank, N and = are characters the report texts are split or read by. Purely random bytes
    // would hit them rarely.
    const std::uint8_t favourites[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0x49, '\n', ' ', 'N', '='};
    // The generator gives the same sequence for the same seed on any platform. Adding a seed block
    // or another random() call changes which edits are made, and with them the number of valid
    // products.
    std::mt19937 random(11);
    int valid = 0;
    for (int round = 0; round < 20000; ++round) {
        Bytes bytes = seeds[random() % seeds.size()];
        // Makes one to three edits per round. Each position is drawn from the current size, as an
        // earlier edit may have changed it.
        for (unsigned edits = 1 + random() % 3; edits > 0; --edits) {
            const std::size_t at = random() % bytes.size();
            const std::uint8_t byte = random() % 2 ? favourites[random() % std::size(favourites)]
                                                   : std::uint8_t(random());
            switch (random() % 3) {
            case 0: bytes[at] = byte; break;
            case 1: bytes.insert(bytes.begin() + long(at), byte); break;
            // Cuts the block at the position but keeps at least one byte: with none left, the next
            // edit would take a remainder by zero.
            default: bytes.resize(std::max<std::size_t>(at, 1)); break;
            }
        }
        // An exact-size copy, so that reading past the end is caught by the
        // memory checkers.
        const auto copy = std::make_unique<std::uint8_t[]>(bytes.size());
        // A vector can keep spare capacity after an insert or a cut, and a read into that would
        // stay inside its allocation and go unnoticed.
        std::copy(bytes.begin(), bytes.end(), copy.get());
        int code = 0;
        std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(copy.get(), bytes.size(), code));
        if (!product || !product->m_valid)
            continue;
        // A product must not be valid and damaged at once, since the list keeps the held product
        // when the new one is damaged.
        EXPECT_FALSE(product->m_damaged);
        ++valid;
        if (const auto* winds = dynamic_cast<const CXMProductType9*>(product.get())) {
            // Each grid point can give at most one wind, and points left out by a bitmap give
            // none, so the count may be lower but not higher.
            EXPECT_LE(winds->GetWindPoints().GetSize(), winds->GetUGrid().GetNx() * winds->GetUGrid().GetNy());
        }
        if (const auto* radar = dynamic_cast<const CXMProductType1*>(product.get())) {
            // A valid radar product has 16 tile images and as many rectangles, whatever the edits
            // did to its size fields.
            EXPECT_EQ(radar->GetTileImages().GetSize(), 16);
            EXPECT_EQ(radar->GetTileRects().GetSize(), 16);
        }
        if (const auto* reports = dynamic_cast<const CXMReportProduct*>(product.get())) {
            // A report takes up at least one character of the text, so more reports than
            // characters would mean that some were made from nothing.
            EXPECT_LE(std::size_t(reports->GetReports().GetSize()), reports->GetText().size());
        }
    }
    // Guards the checks above against running on almost nothing: more than 1000 of the 20000
    // rounds, or 5 percent, must still end in a valid product.
    EXPECT_GT(valid, 1000);
}

} // namespace
