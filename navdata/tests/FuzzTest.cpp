// Random edits of valid navigation files, HTML block files and catalogue
// records: a reader either takes the file whole or reads it as missing with
// one log line, and what it takes answers every query within its records.
// Seeds are fixed so a failure repeats.

#include "CatalogueWriter.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "HTMLBlock.h"
#include "HTMLBlockList.h"
#include "HtmlBlockWriter.h"
#include "MemoryFile.h"
#include "MutationRounds.h"
#include "NavFileWriter.h"
#include "NavTestSupport.h"
#include "TestNavList.h"

#include <cstring>
#include <random>

namespace {

class NavDataFuzz : public NavScratchTest {
protected:
    // One to three edits: a byte set, a byte inserted, or the rest cut off.
    Bytes Mutate(Bytes bytes)
    {
        static const unsigned char favourites[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, 0xC3, 0x3C, 4, 16};
        for (unsigned edits = 1 + m_random() % 3; edits > 0 && !bytes.empty(); --edits) {
            const size_t at = m_random() % bytes.size();
            const unsigned char byte = m_random() % 2 ? favourites[m_random() % std::size(favourites)]
                                                      : static_cast<unsigned char>(m_random());
            switch (m_random() % 3) {
            case 0: bytes[at] = byte; break;
            case 1: bytes.insert(bytes.begin() + static_cast<long>(at), byte); break;
            default: bytes.resize(at); break;
            }
        }
        return bytes;
    }

    std::mt19937 m_random{11};
};

TEST_F(NavDataFuzz, NavigationFiles)
{
    SCatalogue catalogue;
    catalogue.files = {{500, 1, 1, 0, "Nav", "Test", "test.dat"}};
    ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
    const CDataFileAccess access(Root());
    SNavRecordLayout layout;
    layout.fileId = 500;
    layout.fileName = "test.dat";
    layout.recordBytes = 16;
    layout.latitudeOffset = 8;
    layout.longitudeOffset = 12;
    layout.nameOffsets = {0, 4};

    SCsvTable table;
    std::string error;
    ASSERT_TRUE(ParseCsv("ident,name,lat,lon\nAA,Alpha,10,-100\nBB,Bravo,20,-100\nCC,,20,-99\nDD,Alpha,30,-98\n",
                         table, error));
    Bytes seed;
    const SNavFileLayout writer{{{SNavField::Kind::Name, "ident"},
                                 {SNavField::Kind::Name, "name"},
                                 {SNavField::Kind::MicroDegrees, "lat", 0, true},
                                 {SNavField::Kind::MicroDegrees, "lon"}}};
    ASSERT_TRUE(BuildIndexedNavFile(writer, table, 0, 1, seed, error));

    const int rounds = MutationRounds(3000);
    int accepted = 0;
    for (int round = 0; round < rounds; ++round) {
        ClearLog();
        WriteDataFile(At("Nav/test.dat"), Mutate(seed));
        const CTestNavList list(layout, &access, Root());
        if (!list.m_bLoaded) {
            ASSERT_EQ(list.GetRecordCount(), 0);
            ASSERT_EQ(LogLines().size(), 1u) << "round " << round;
            continue;
        }
        ++accepted;
        for (const char* text : {"A", "Alpha", "B", "CC", "alpha", ""}) {
            CCoreList* found = list.FindAllByName(text);
            ASSERT_LE(found->GetSize(), list.GetRecordCount() * 2);
            SafeDeleteList(found);
            SafeDeleteList(list.FindAllByPrefix(text));
            delete list.FindFirstByPrefix(text);
        }
        CNavInfoData::RecordNumbers inside;
        list.CollectInRect(CChartRect(-180, 180, 90, -90), inside);
        for (DWORD record : inside)
            ASSERT_TRUE(list.IsRecord(int(record)));
        const int at = list.FindRecordAt(CChartPoint(20, -100));
        ASSERT_TRUE(at == CNavInfoData::kNoRecord || list.IsRecord(at));
    }
    // Edits of record fields and name texts keep many files readable.
    EXPECT_GT(accepted, rounds / 60);
}

TEST_F(NavDataFuzz, HtmlBlockFiles)
{
    const Bytes seed = HtmlBlockFileBytes({{"header", "<h1>title</h1>"}, {"page", std::string(300, 'p')}});
    for (int round = 0; round < MutationRounds(2000); ++round) {
        ClearLog();
        WriteFile("html.dat", Mutate(seed));
        CHTMLBlockList blocks;
        if (blocks.Load(Root())) {
            for (int i = 0; i < blocks.GetSize(); ++i) {
                const auto* block = static_cast<const CHTMLBlock*>(blocks.GetAt(i));
                ASSERT_NE(block->GetText(), nullptr);
                ASSERT_LE(std::strlen(block->GetText()), size_t(block->GetSize()));
            }
        } else {
            ASSERT_EQ(blocks.GetSize(), 0);
            ASSERT_EQ(LogLines().size(), 1u) << "round " << round;
        }
        blocks.DeleteAll();
    }
}

TEST_F(NavDataFuzz, CatalogueRecords)
{
    CMemoryFile plain(CMemoryFile::kPackedLimit);
    plain.WriteInt(1);
    plain.WriteInt(2);
    for (std::int32_t id : {116, 117}) {
        for (int i = 0; i < 4; ++i)
            plain.WriteInt(id + i);
        plain.WriteString("US\\Nav");
        plain.WriteString("US");
        plain.WriteString("file.dat");
    }
    plain.WriteInt(1);
    for (int i = 0; i < 7; ++i)
        plain.WriteInt(i);
    plain.WriteString("VFR");
    plain.WriteInt(2);
    plain.WriteInt(116);
    plain.WriteInt(117);
    std::filesystem::create_directories(root / "Services/Quazel");
    ASSERT_TRUE(plain.Save(At("Services/Quazel/subdata.dat")));

    // The packed form guards its records with digests, so the edits go into
    // the records before they are packed.
    Bytes records(size_t(plain.GetCursor()));
    CMemoryFile load(CMemoryFile::kPackedLimit);
    ASSERT_TRUE(load.Load(At("Services/Quazel/subdata.dat")));
    load.Read(records.data(), static_cast<std::int32_t>(records.size()));
    for (int round = 0; round < MutationRounds(2000); ++round) {
        ClearLog();
        const Bytes mutated = Mutate(records);
        CMemoryFile out(CMemoryFile::kPackedLimit);
        out.Write(mutated.data(), static_cast<std::int32_t>(mutated.size()));
        ASSERT_TRUE(out.Save(At("Services/Quazel/subdata.dat")));
        const CDataFileAccess access(Root());
        const int files = access.GetCatalogFileList().GetSize();
        if (files == 0 && access.GetCatalogue().GetSize() == 0 && LogLines().size() == 1)
            continue;
        ASSERT_TRUE(LogLines().empty()) << "round " << round;
        ASSERT_LE(files, 2 + 10);
    }
}

} // namespace
