#include "BlockPrefsChartSelect.h"
#include "BlockPrefsHITS.h"
#include "BlockPrefsList.h"
#include "BlockPrefsPlateSelect.h"
#include "BlockPrefsVectorChart.h"
#include "DisplayMapPrefs.h"
#include "GroupXmlSupport.h"
#include "HitsPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list that deletes its blocks, as every owner of one does.
struct OwnedList : CBlockPrefsList {
    ~OwnedList() override { DeleteAll(); }
};

std::vector<int> Types(const CBlockPrefsList& list)
{
    std::vector<int> types;
    for (int i = 0; i < list.GetSize(); ++i)
        types.push_back(list.GetBlock(i)->GetType());
    return types;
}

// What a block writes into a "Preferences" element of its own.
std::string SettingsText(const CBlockPrefsOb& block)
{
    CXMLOutFile writer("Preferences");
    block.WriteXml(&writer, writer.AddRootElem());
    return writer.GetText();
}

TEST(BlockPrefsList, KindsNamesAndClasses)
{
    struct Case { int type; const char* name; int blockClass; };   // 0 map, 1 3-D, 2 plates, 3 charts
    const Case cases[] = {
        {0, "VectorChart", 0}, {2, "SectionalChart", 0}, {3, "WAC", 0}, {4, "LowEnrouteChart", 0},
        {5, "HightEnrouteChart", 0}, {11, "XMChart", 0}, {13, "TAWS", 0}, {14, "Landsat", 0},
        {15, "HITS", 1}, {25, "TAC", 0}, {36, "SelectPlate", 2}, {37, "SelectChart", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CBlockPrefsList::TypeToName(c.type), c.name);
        EXPECT_EQ(CBlockPrefsList::TypeFromName(c.name), c.type);
        CBlockPrefsOb* block = CBlockPrefsList::CreateBlock(c.type);
        ASSERT_NE(block, nullptr) << c.name;
        EXPECT_EQ(block->GetType(), c.type);
        const bool classes[] = {
            dynamic_cast<CBlockPrefsVectorChart*>(block) != nullptr,
            dynamic_cast<CBlockPrefsHITS*>(block) != nullptr,
            dynamic_cast<CBlockPrefsPlateSelect*>(block) != nullptr,
            dynamic_cast<CBlockPrefsChartSelect*>(block) != nullptr,
        };
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(classes[k], k == c.blockClass) << c.name << " class " << k;
        delete block;
    }
    for (int type : {-1, 1, 6, 12, 16, 26, 38})
        EXPECT_EQ(CBlockPrefsList::CreateBlock(type), nullptr) << type;
    EXPECT_EQ(CBlockPrefsList::TypeToName(1), "UNKNOWN");
    for (const char* name : {"HighEnrouteChart", "vectorchart", "", "UNKNOWN"})
        EXPECT_EQ(CBlockPrefsList::TypeFromName(name), -1) << name;
}

TEST(BlockPrefsList, FindOrAddBlock)
{
    OwnedList list;
    EXPECT_EQ(list.FindOrAddBlock(1), nullptr);
    EXPECT_EQ(list.GetSize(), 0);

    CBlockPrefsOb* hits = list.FindOrAddBlock(15);
    ASSERT_NE(dynamic_cast<CBlockPrefsHITS*>(hits), nullptr);
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.FindOrAddBlock(15), hits);
    EXPECT_EQ(list.GetSize(), 1);
}

TEST(BlockPrefsList, ReadSkipsUnknownKindsAndAppends)
{
    const std::string doc = PrefsDoc(
        "<Group>"
        "<Block><Type>VectorChart</Type><Preferences/></Block>"
        "<Block><Type>Weather</Type><Preferences><Level>9</Level></Preferences></Block>"
        "<Block><Type>TAC</Type></Block>"
        "<Block><Type>HighEnrouteChart</Type><Preferences/></Block>"
        "<Block><Preferences/></Block>"
        "<Block><Type>VectorChart</Type><Preferences/></Block>"
        "<Block><Type>HITS</Type><Preferences><Level>5</Level><Manual>1</Manual></Preferences></Block>"
        "</Group>");
    OwnedList list;
    ReadGroup(list, doc);
    ASSERT_EQ(Types(list), (std::vector<int>{0, 25, 0, 15}));
    EXPECT_EQ(list.FindOrAddBlock(0), list.GetBlock(2));

    const CHitsPrefs* hits = static_cast<CBlockPrefsHITS*>(list.GetBlock(3))->GetHitsPrefs();
    EXPECT_EQ(hits->GetLevel(), 5);
    EXPECT_EQ(hits->GetManual(), 1);
    EXPECT_EQ(hits->GetShowBoxes(), 1);

    // A block without settings in the file keeps its defaults.
    EXPECT_EQ(SettingsText(*list.GetBlock(1)), SettingsText(CBlockPrefsVectorChart(25)));

    ReadGroup(list, doc);
    EXPECT_EQ(Types(list), (std::vector<int>{0, 25, 0, 15, 0, 25, 0, 15}));
}

TEST(BlockPrefsList, WritesTypeThenPreferencesAndRoundTrips)
{
    OwnedList list;
    list.FindOrAddBlock(5);
    static_cast<CBlockPrefsHITS*>(list.FindOrAddBlock(15))->GetHitsPrefs()->SetAngle(-30);
    CDisplayMapPrefs* plates = static_cast<CBlockPrefsPlateSelect*>(list.FindOrAddBlock(36))->GetDisplayMapPrefs();
    plates->SetZoomLevel(4);
    plates->SetBackground(8);
    list.Add(CBlockPrefsList::CreateBlock(5));
    list.Add(CBlockPrefsList::CreateBlock(1));   // a null entry is passed over
    list.FindOrAddBlock(37);
    EXPECT_EQ(list.FindOrAddBlock(5), list.GetBlock(3));

    const std::string text = WriteGroup(list);
    EXPECT_NE(text.find("<Group>\r\n<Block>\r\n<Type>HightEnrouteChart</Type>\r\n<Preferences>\r\n"), std::string::npos);
    EXPECT_NE(text.find("<Type>HITS</Type>\r\n<Preferences>\r\n<Level>3</Level>"), std::string::npos);
    EXPECT_NE(text.find("<Angle>330.000000</Angle>"), std::string::npos);

    OwnedList read;
    ExpectRoundTrip(list, read);
    EXPECT_EQ(Types(read), (std::vector<int>{5, 15, 36, 5, 37}));
    const auto* readPlates = dynamic_cast<CBlockPrefsPlateSelect*>(read.GetBlock(2));
    ASSERT_NE(readPlates, nullptr);
    EXPECT_EQ(readPlates->GetDisplayMapPrefs()->GetZoomLevel(), 4);
    EXPECT_EQ(readPlates->GetDisplayMapPrefs()->GetBackground(), 8);
}

} // namespace
