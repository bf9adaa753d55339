#include "AptFilterPrefs.h"
#include "InflightPrefs.h"
#include "PrefsFixture.h"

#include <vector>

namespace {

std::vector<int> Values(const CInflightPrefs& p)
{
    return {p.GetPageTabs(), p.GetActiveBorder(), p.GetStartGPS(),  p.GetStartXM(),
            p.GetStartTraffic(), p.GetGPSWarnMsg(), p.GetBigTabs(), p.GetFullscreen()};
}

std::vector<int> Values(const CAptFilterPrefs& p)
{
    return {p.GetMinRunwayFlag(), p.GetMinRunwayLength(), p.GetShowControlled(), p.GetShowServices(),
            p.GetShowPrivate()};
}

TEST(InflightPrefs, DefaultsReadingAndWriting)
{
    CInflightPrefs prefs;
    ParsedFixture none("<Other/>");
    prefs.ReadXml(none.Parser(), none.Root());
    EXPECT_EQ(Values(prefs), (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 0}));

    ParsedFixture file("<InflightSettings><InflightFullscreen>1</InflightFullscreen>"
                       "<InflightStartGPS>0</InflightStartGPS><InflightBigTabs></InflightBigTabs></InflightSettings>");
    prefs.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(Values(prefs), (std::vector<int>{0, 1, 0, 1, 0, 1, 1, 1}));

    EXPECT_NE(WrittenText([&](CXMLOutFile* w, CMarkupNode* root) { prefs.WriteXml(w, root); })
                  .find("<InflightSettings>\r\n<InflightPageTabs>0</InflightPageTabs>\r\n"
                        "<InflightActiveBorder>1</InflightActiveBorder>\r\n<InflightStartGPS>0</InflightStartGPS>\r\n"
                        "<InflightStartXM>1</InflightStartXM>\r\n<InflightStartTraffic>0</InflightStartTraffic>\r\n"
                        "<InflightGPSWarnMsg>1</InflightGPSWarnMsg>\r\n<InflightBigTabs>1</InflightBigTabs>\r\n"
                        "<InflightFullscreen>1</InflightFullscreen>\r\n</InflightSettings>"),
              std::string::npos);

    CInflightPrefs copy;
    copy.CopyFrom(prefs);
    EXPECT_EQ(Values(copy), Values(prefs));
    copy.SetDefaults();
    EXPECT_EQ(Values(copy), (std::vector<int>{0, 1, 1, 1, 0, 1, 1, 0}));
}

TEST(AptFilterPrefs, ReadsOnlyTheFilterElementOfItsGroup)
{
    ParsedFixture file("<Nearest><AptFilter><MinRunwayFlag>1</MinRunwayFlag><MinRunwayLength>-3000</MinRunwayLength>"
                       "<ShowPrivate>0</ShowPrivate></AptFilter></Nearest><Emergency/>");
    CAptFilterPrefs nearest, emergency;
    nearest.ReadXml(file.Parser(), file.Parser()->FindChildNode("Nearest", file.Root()));
    emergency.ReadXml(file.Parser(), file.Parser()->FindChildNode("Emergency", file.Root()));
    EXPECT_EQ(Values(nearest), (std::vector<int>{1, -3000, 0, 0, 0})) << "no range test";
    EXPECT_EQ(Values(emergency), (std::vector<int>{0, 0, 0, 0, 1}));

    const std::string text = WrittenText([&](CXMLOutFile* w, CMarkupNode* root) {
        nearest.WriteXml(w, w->AddChildElem("Nearest", root));
    });
    EXPECT_NE(text.find("<Nearest>\r\n<AptFilter>\r\n<MinRunwayFlag>1</MinRunwayFlag>\r\n"
                        "<MinRunwayLength>-3000</MinRunwayLength>\r\n<ShowControlled>0</ShowControlled>\r\n"
                        "<ShowServices>0</ShowServices>\r\n<ShowPrivate>0</ShowPrivate>\r\n</AptFilter>\r\n</Nearest>"),
              std::string::npos)
        << text;

    emergency.CopyFrom(nearest);
    EXPECT_EQ(Values(emergency), Values(nearest));
    emergency.SetDefaults();
    EXPECT_EQ(Values(emergency), (std::vector<int>{0, 0, 0, 0, 1}));
}

// The cockpit and the nearest lists take any number but 0 as on; a hand-edited
// file must read the same way, so the pages show the switch as it acts.
TEST(InflightAndFilterPrefs, ASwitchStoredAsAnyNumberButZeroReadsAsOn)
{
    ParsedFixture file("<InflightSettings><InflightPageTabs>2</InflightPageTabs>"
                       "<InflightActiveBorder>0</InflightActiveBorder><InflightStartGPS>-1</InflightStartGPS>"
                       "</InflightSettings><Nearest><AptFilter><MinRunwayFlag>-1</MinRunwayFlag>"
                       "<MinRunwayLength>2</MinRunwayLength><ShowControlled>7</ShowControlled>"
                       "<ShowPrivate>2</ShowPrivate></AptFilter></Nearest>");
    CInflightPrefs inflight;
    inflight.ReadXml(file.Parser(), file.Root());
    EXPECT_EQ(Values(inflight), (std::vector<int>{1, 0, 1, 1, 0, 1, 1, 0}));
    CAptFilterPrefs nearest;
    nearest.ReadXml(file.Parser(), file.Parser()->FindChildNode("Nearest", file.Root()));
    EXPECT_EQ(Values(nearest), (std::vector<int>{1, 2, 1, 0, 1})) << "the runway length is a number, not a switch";
}

} // namespace
