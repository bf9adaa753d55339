#include "DialogWndSizePrefs.h"
#include "MapLayersTabPrefs.h"
#include "GroupXmlSupport.h"
#include "PropSheetPrefs.h"

#include <gtest/gtest.h>

namespace {

TEST(SheetPrefs, AllExpandedWithoutElements)
{
    const std::string doc = PrefsDoc("<Other/>");
    CPropSheetPrefs sheets;
    CMapLayersTabPrefs tabs;
    ReadGroup(sheets, doc);
    ReadGroup(tabs, doc);
    EXPECT_EQ(WriteGroup(sheets).find(">0<"), std::string::npos);
    EXPECT_EQ(WriteGroup(tabs).find(">0<"), std::string::npos);
    EXPECT_EQ(sheets.GetMovingMapSheet(), 1);
    EXPECT_EQ(tabs.GetAppearanceSheet(), 1);
}

TEST(SheetPrefs, EachGroupReadsOnlyItsOwnElement)
{
    const std::string doc = PrefsDoc("<MapLayersTabPrefs><DUATSWeatherSheet>0</DUATSWeatherSheet></MapLayersTabPrefs>"
                                     "<PropertySheetPrefs><MovingMapSheet>0</MovingMapSheet>"
                                     "<XMWeatherSheet>2</XMWeatherSheet></PropertySheetPrefs>");
    CPropSheetPrefs sheets;
    CMapLayersTabPrefs tabs;
    ReadGroup(sheets, doc, "PropertySheetPrefs");
    ReadGroup(tabs, doc, "MapLayersTabPrefs");

    EXPECT_EQ(sheets.GetMovingMapSheet(), 0);
    EXPECT_EQ(sheets.GetXMWeatherSheet(), 2);
    EXPECT_EQ(sheets.GetDUATSWeatherSheet(), 1);
    CPropSheetPrefs expected;
    expected.SetMovingMapSheet(0);
    expected.SetXMWeatherSheet(2);
    EXPECT_EQ(WriteGroup(sheets), WriteGroup(expected));

    EXPECT_EQ(tabs.GetDUATSWeatherSheet(), 0);
    EXPECT_EQ(tabs.GetXMWeatherSheet(), 1);
}

TEST(SheetPrefs, WriteOrderRoundTripAndCopy)
{
    CPropSheetPrefs sheets;
    sheets.SetMETARMinIFRSheet(0);
    sheets.SetAppearanceSheet(0);
    EXPECT_NE(WriteGroup(sheets).find("<Group>\r\n"
                                      "<DUATSWeatherSheet>1</DUATSWeatherSheet>\r\n"
                                      "<METARMinimumsSheet>1</METARMinimumsSheet>\r\n"
                                      "<METARMinLIFRSheet>1</METARMinLIFRSheet>\r\n"
                                      "<METARMinIFRSheet>0</METARMinIFRSheet>\r\n"
                                      "<METARMinMVFRSheet>1</METARMinMVFRSheet>\r\n"
                                      "<XMWeatherSheet>1</XMWeatherSheet>\r\n"
                                      "<XMLinkConfigSheet>1</XMLinkConfigSheet>\r\n"
                                      "<DUATSSetupSheet>1</DUATSSetupSheet>\r\n"
                                      "<MovingMapSheet>1</MovingMapSheet>\r\n"
                                      "<AppearanceSheet>0</AppearanceSheet>\r\n"
                                      "</Group>"),
              std::string::npos);
    ExpectRoundTrip(sheets);
    CPropSheetPrefs sheetsCopy;
    sheetsCopy.CopyFrom(sheets);
    EXPECT_EQ(WriteGroup(sheetsCopy), WriteGroup(sheets));

    CMapLayersTabPrefs tabs;
    tabs.SetXMWeatherSheet(0);
    EXPECT_NE(WriteGroup(tabs).find("<Group>\r\n"
                                    "<DUATSWeatherSheet>1</DUATSWeatherSheet>\r\n"
                                    "<XMWeatherSheet>0</XMWeatherSheet>\r\n"
                                    "<AppearanceSheet>1</AppearanceSheet>\r\n"
                                    "</Group>"),
              std::string::npos);
    ExpectRoundTrip(tabs);
    CMapLayersTabPrefs tabsCopy;
    tabsCopy.CopyFrom(tabs);
    EXPECT_EQ(tabsCopy.GetXMWeatherSheet(), 0);
    tabsCopy.SetDefaults();
    EXPECT_EQ(tabsCopy.GetXMWeatherSheet(), 1);
}

TEST(DialogWndSizePrefs, NewObjectHasNoSavedRectangle)
{
    const CDialogWndSizePrefs prefs;
    EXPECT_FALSE(prefs.HasRouteListDlgRect());
    EXPECT_FALSE(prefs.HasMetarListDlgRect());
    EXPECT_FALSE(prefs.HasWindListDlgRect());
    EXPECT_FALSE(prefs.HasRasterChartDlgRect());
    EXPECT_FALSE(prefs.HasHelpDlgRect());
    EXPECT_FALSE(prefs.HasChangeDlgRect());
}

TEST(DialogWndSizePrefs, RectangleIsSavedOnlyWhenNoValueIsNegative)
{
    struct Case { int x, y, width, height; bool saved; };
    const Case cases[] = {
        {0, 0, 0, 0, true}, {10, 20, 640, 480, true}, {-5, 20, 640, 480, false},
        {10, -1, 640, 480, false}, {10, 20, -1, 480, false}, {10, 20, 640, -1, false},
    };
    for (const Case& c : cases) {
        CDialogWndSizePrefs prefs;
        prefs.SetWindListDlgX(c.x);
        prefs.SetWindListDlgY(c.y);
        prefs.SetWindListDlgWidth(c.width);
        prefs.SetWindListDlgHeight(c.height);
        EXPECT_EQ(prefs.HasWindListDlgRect(), c.saved) << c.x << " " << c.y << " " << c.width << " " << c.height;
        EXPECT_FALSE(prefs.HasRouteListDlgRect());
    }
}

TEST(DialogWndSizePrefs, ReadsTheLegacyHeightKey)
{
    CDialogWndSizePrefs prefs;
    ReadGroup(prefs, PrefsDoc("<Group><ChangeDlgX>1</ChangeDlgX><ChangeDlgY>2</ChangeDlgY>"
                              "<ChangeDlgWidth>300</ChangeDlgWidth>"
                              "<HelpDlgX>5</HelpDlgX><HelpDlgY>6</HelpDlgY><HelpDlgWidth>7</HelpDlgWidth>"
                              "<HelpDlgHieght>8</HelpDlgHieght></Group>"));
    EXPECT_EQ(prefs.GetChangeDlgWidth(), 300);
    EXPECT_EQ(prefs.GetChangeDlgHeight(), -1);
    EXPECT_FALSE(prefs.HasChangeDlgRect());
    EXPECT_EQ(prefs.GetHelpDlgHeight(), 8);
    EXPECT_TRUE(prefs.HasHelpDlgRect());
}

TEST(DialogWndSizePrefs, EveryValueRoundTripsAndCopies)
{
    CDialogWndSizePrefs prefs;
    prefs.SetRouteListDlgX(1);
    prefs.SetRouteListDlgHeight(2);
    prefs.SetMetarListDlgY(3);
    prefs.SetWindListDlgWidth(4);
    prefs.SetRasterChartDlgX(5);
    prefs.SetHelpDlgY(6);
    prefs.SetChangeDlgHeight(7);
    const std::string text = WriteGroup(prefs);
    EXPECT_NE(text.find("<RouteListDlgX>1</RouteListDlgX>\r\n<RouteListDlgY>-1</RouteListDlgY>\r\n"
                        "<RouteListDlgWidth>-1</RouteListDlgWidth>\r\n<RouteListDlgHieght>2</RouteListDlgHieght>\r\n"
                        "<MetarListDlgX>-1</MetarListDlgX>"),
              std::string::npos);
    EXPECT_NE(text.find("<ChangeDlgHieght>7</ChangeDlgHieght>\r\n</Group>"), std::string::npos);
    ExpectRoundTrip(prefs);

    CDialogWndSizePrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(WriteGroup(copy), text);
}

} // namespace
