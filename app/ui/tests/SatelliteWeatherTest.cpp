// Start and stop of the satellite weather from the Weather menu.

#include "AppGlobals.h"
#include "MapGlobals.h"
#include "RendererGlobals.h"
#include "SatelliteWeather.h"
#include "ShellFixture.h"
#include "XMCurrent.h"
#include "XMPrefs.h"
#include "XmLinkLocation.h"

using SatelliteWeatherTest = ShellFixture;

TEST_F(SatelliteWeatherTest, StartMakesTheStoreAndStopEndsThePollAndDeletesIt)
{
    SXmLinkLocation location;
    location.iniPath = (folder / "XMLink.ini").string();
    location.defaultDataPath = folder.string() + "/";
    CXMPrefs prefs(location);
    prefs.SetDataPath(folder.string() + "/");
    CSatelliteWeather weather(&prefs);
    CCmdUI menu(CSatelliteWeather::kStartStopCommand);
    ASSERT_TRUE(weather.OnUpdateCommandUI(menu));
    EXPECT_TRUE(menu.IsEnabled());
    EXPECT_EQ(menu.GetText(), "Start Baron Weather");

    ASSERT_TRUE(weather.OnCommand(CSatelliteWeather::kStartStopCommand));
    EXPECT_TRUE(weather.IsRunning());
    ASSERT_NE(g_pXMStore, nullptr);
    // The maps and the cockpit's weather lists read the same store.
    EXPECT_EQ(theXMCurrent.load(), g_pXMStore);
    EXPECT_EQ(g_pXMCurrent.load(), g_pXMStore);
    EXPECT_EQ(MapGlobals().xmCurrent, g_pXMStore);
    weather.OnUpdateCommandUI(menu);
    EXPECT_EQ(menu.GetText(), "Stop Baron Weather");

    weather.OnCommand(CSatelliteWeather::kStartStopCommand);
    EXPECT_FALSE(weather.IsRunning());
    EXPECT_EQ(g_pXMStore, nullptr);
    EXPECT_EQ(theXMCurrent.load(), nullptr);
    EXPECT_EQ(g_pXMCurrent.load(), nullptr);

    CSatelliteWeather unset(nullptr);
    CCmdUI greyed(CSatelliteWeather::kStartStopCommand);
    unset.OnUpdateCommandUI(greyed);
    EXPECT_FALSE(greyed.IsEnabled()) << "no preferences, no folder to poll";
}
