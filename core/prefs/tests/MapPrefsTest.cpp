#include "MapPrefs.h"
#include "MapPrefsList.h"
#include "PrefsFixture.h"

#include <memory>
#include <vector>

namespace {

struct ListDeleter {
    void operator()(CMapPrefsList* list) const { SafeDeleteList(list); }
};
using ListPtr = std::unique_ptr<CMapPrefsList, ListDeleter>;

ListPtr NewList()
{
    return ListPtr(new CMapPrefsList(8));
}

const SMapLevelLayers& Level(const ListPtr& list, int level)
{
    return list->GetLevelPrefs(level)->GetLayers();
}

TEST(MapPrefsList, LevelDefaultsFollowTheZoom)
{
    ListPtr list = NewList();
    ASSERT_EQ(list->GetSize(), 8);
    EXPECT_EQ(list->GetLevelPrefs(0), nullptr);
    EXPECT_EQ(list->GetLevelPrefs(9), nullptr);

    struct Row {
        int SMapLevelLayers::*field;
        int byLevel[8];
    } rows[] = {
        {&SMapLevelLayers::terrain, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::latLngLines, {1, 1, 1, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::airports, {1, 1, 1, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::runwayLength, {13000, 10000, 8000, 6000, 5000, 3000, 2000, 1000}},
        {&SMapLevelLayers::aptLabel, {1, 1, 1, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::aptType, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::onlyPublicApt, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::vors, {0, 0, 0, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::vorLabel, {0, 0, 0, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::vorType, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::ndbs, {0, 0, 0, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::ndbLabel, {0, 0, 0, 0, 0, 0, 1, 1}},
        {&SMapLevelLayers::wpts, {0, 0, 0, 0, 0, 1, 1, 1}},
        {&SMapLevelLayers::wptLabel, {0, 0, 0, 0, 0, 0, 0, 1}},
        {&SMapLevelLayers::obstructions, {0, 0, 0, 0, 0, 0, 1, 1}},
        {&SMapLevelLayers::obsLabel, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::obsHeight, {0, 0, 0, 0, 0, 0, 0, 0}},
        {&SMapLevelLayers::airways, {0, 0, 0, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::airwaysLabel, {0, 0, 0, 0, 0, 1, 1, 1}},
        {&SMapLevelLayers::airwaysType, {0, 1, 1, 1, 1, 2, 2, 2}},
        {&SMapLevelLayers::tfrs, {1, 1, 1, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::tfrLabels, {1, 1, 1, 1, 1, 1, 1, 1}},
        {&SMapLevelLayers::airspace, {127, 127, 127, 127, 127, 127, 127, 127}},
        {&SMapLevelLayers::terminalSpace, {0, 0, 1, 3, 7, 15, 15, 15}},
    };
    for (const Row& row : rows) {
        for (int level = 1; level <= 8; ++level)
            EXPECT_EQ(Level(list, level).*row.field, row.byLevel[level - 1]) << "level " << level;
    }

    // Closer levels than the map offers draw like the closest one.
    CMapPrefs level11(11);
    EXPECT_EQ(level11.GetLayers().runwayLength, 1000);
    EXPECT_EQ(level11.GetLayers().terminalSpace, 15);
}

TEST(MapPrefsList, ReadsLevelsByNameAndKeepsWhatIsMissing)
{
    ListPtr list = NewList();
    list->SetOrient(0);
    ParsedFixture noNav("<Other/>", "DisplayPrefs");
    list->ReadXml(noNav.Parser(), noNav.Root());
    EXPECT_EQ(list->GetOrient(), 0);
    EXPECT_EQ(Level(list, 1).runwayLength, 13000);

    std::string levels;
    for (int level = 9; level >= 1; --level) {
        if (level != 3)
            levels += "<Level" + std::to_string(level) + "><RunwayLength>" + std::to_string(level) +
                      "</RunwayLength><AirwaysType></AirwaysType></Level" + std::to_string(level) + ">";
    }
    ParsedFixture file("<Nav><Globals><AptToolTop>0</AptToolTop></Globals>" + levels + "</Nav>", "DisplayPrefs");
    list->ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(list->GetSize(), 8) << "Level9 adds nothing";
    EXPECT_EQ(list->GetAptToolTip(), 0);
    EXPECT_EQ(list->GetNavToolTip(), 1);
    EXPECT_EQ(list->GetOrient(), 0);
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(Level(list, level).runwayLength, level == 3 ? 8000 : level);
    EXPECT_EQ(Level(list, 5).airwaysType, 1) << "an empty value keeps the current one";
}

TEST(MapPrefsList, WritesEveryLevelAndReadsBackTheSame)
{
    ListPtr list = NewList();
    list->SetNavToolTip(0);
    list->SetOrient(0);
    list->GetLevelPrefs(4)->GetLayers().airspace = 5;
    list->GetLevelPrefs(8)->GetLayers().obsHeight = 2000;
    const auto write = [](const ListPtr& l) {
        return WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { l->WriteXml(w, root); });
    };
    const std::string text = write(list);
    EXPECT_NE(text.find("<Nav>\r\n<Globals>\r\n<NavToolTip>0</NavToolTip>\r\n<AptToolTop>1</AptToolTop>\r\n"
                        "<Orient>0</Orient>\r\n</Globals>\r\n<Level1>\r\n<Terrain>0</Terrain>\r\n"
                        "<LatLngLines>1</LatLngLines>"),
              std::string::npos)
        << text;

    CXercesXMLParser parser;
    parser.SetDoc(text);
    ListPtr back = NewList();
    back->ReadXml(&parser, parser.FindChildNode("Root", parser.GetRootNode()));
    EXPECT_EQ(write(back), text);
}

TEST(MapPrefsList, ResetsTouchOnlyTheirOwnValues)
{
    ListPtr list = NewList();
    list->SetOrient(0);
    list->SetNavToolTip(0);
    list->SetAptToolTip(0);
    SMapLevelLayers& level2 = list->GetLevelPrefs(2)->GetLayers();
    level2.vors = 1;
    level2.airspace = 3;
    level2.terminalSpace = 9;

    list->ResetAirspaceDefaults();
    EXPECT_EQ(level2.vors, 1);
    EXPECT_EQ(level2.airspace, 127);
    EXPECT_EQ(level2.terminalSpace, 0);

    level2.terminalSpace = 9;
    list->ResetNavDefaults();
    EXPECT_EQ(level2.vors, 0);
    EXPECT_EQ(level2.terminalSpace, 9);
    EXPECT_EQ(list->GetNavToolTip(), 1);
    EXPECT_EQ(list->GetAptToolTip(), 1);
    EXPECT_EQ(list->GetOrient(), 0);
}

TEST(MapPrefsList, CopyMakesNewLevelsOfTheOthersCount)
{
    ListPtr source(new CMapPrefsList(3));
    source->GetLevelPrefs(3)->GetLayers().wpts = 7;
    source->SetOrient(0);
    ListPtr target = NewList();
    const CMapPrefs* old = target->GetLevelPrefs(1);

    target->CopyFrom(*source);
    ASSERT_EQ(target->GetSize(), 3);
    EXPECT_EQ(target->GetLevelPrefs(1), old) << "a level both lists have is copied in place";
    EXPECT_NE(target->GetLevelPrefs(3), source->GetLevelPrefs(3));
    EXPECT_EQ(target->GetLevelPrefs(3)->GetLevel(), 3);
    EXPECT_EQ(Level(target, 3).wpts, 7);
    EXPECT_EQ(target->GetOrient(), 0);
}

TEST(MapPrefsList, ALevelHeldByAMapBuildStaysWholeThroughACopy)
{
    // A map build on its own thread reads the layers of its level through the
    // pointer it was given; the preferences dialog's OK copies a new list in
    // meanwhile. The level must still be there, holding the new choices.
    ListPtr edited = NewList();
    edited->GetLevelPrefs(4)->GetLayers().wpts = 1;
    edited->GetLevelPrefs(4)->GetLayers().airspace = 3;
    ListPtr shown = NewList();
    const CMapPrefs* heldByBuild = shown->GetLevelPrefs(4);
    std::vector<const CMapPrefs*> levels;
    for (int level = 1; level <= 8; ++level)
        levels.push_back(shown->GetLevelPrefs(level));

    shown->CopyFrom(*edited);
    for (int level = 1; level <= 8; ++level)
        ASSERT_EQ(shown->GetLevelPrefs(level), levels[size_t(level - 1)]) << "level " << level;
    EXPECT_EQ(heldByBuild->GetLayers().wpts, 1);
    EXPECT_EQ(heldByBuild->GetLayers().airspace, 3);
    EXPECT_EQ(heldByBuild->GetLevel(), 4);

    ListPtr longer(new CMapPrefsList(9));
    longer->GetLevelPrefs(9)->GetLayers().wpts = 5;
    shown->CopyFrom(*longer);
    ASSERT_EQ(shown->GetSize(), 9);
    EXPECT_EQ(shown->GetLevelPrefs(4), heldByBuild);
    EXPECT_EQ(shown->GetLevelPrefs(9)->GetLevel(), 9);
    EXPECT_EQ(Level(shown, 9).wpts, 5);
}

} // namespace
