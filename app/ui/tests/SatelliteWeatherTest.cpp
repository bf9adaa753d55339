// Start and stop of the satellite weather from the Weather menu.

#include "AppGlobals.h"
#include "Edition.h"
#include "FakeMessageBox.h"
#include "MapGlobals.h"
#include "RendererGlobals.h"
#include "SatelliteWeather.h"
#include "ProgramPrefs.h"
#include "ShellFixture.h"
#include "XMCurrent.h"
#include "XMPrefs.h"
#include "XMProductType35.h"
#include "WinApp.h"
#include "XmLinkLocation.h"

#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// Switches satellite weather on and off through the same menu command a pilot uses and watches
// what that does to the shared store. Starting creates the store and publishes it through several
// globals, and stopping deletes it and clears them. The preferences decide which folder is polled,
// so the tests point them at their own folder, at one that does not exist, or leave them out. The
// last test hands over a packed product while reception is on and reads back the file it leaves.
class SatelliteWeatherTest : public ShellFixture {
protected:
    // XM preferences whose product folder is the test's folder.
    std::unique_ptr<CXMPrefs> PrefsPollingTheTestFolder() const
    {
        SXmLinkLocation location;
        // The settings file lies in the test's folder as well, which keeps the test away from a
        // user's own settings.
        location.iniPath = (folder / "XMLink.ini").string();
        location.defaultDataPath = folder.string() + "/";
        auto prefs = std::make_unique<CXMPrefs>(location);
        // The path ends with a slash, like the other folder paths given to these preferences.
        prefs->SetDataPath(folder.string() + "/");
        return prefs;
    }
};

TEST_F(SatelliteWeatherTest, StartMakesTheStoreAndStopEndsThePollAndDeletesIt)
{
    const std::unique_ptr<CXMPrefs> prefs = PrefsPollingTheTestFolder();
    CSatelliteWeather weather(prefs.get());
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
    // One command serves both directions, so its text has to follow the state: the same menu
    // object is refreshed after the start.
    weather.OnUpdateCommandUI(menu);
    EXPECT_EQ(menu.GetText(), "Stop Baron Weather");

    weather.OnCommand(CSatelliteWeather::kStartStopCommand);
    EXPECT_FALSE(weather.IsRunning());
    EXPECT_EQ(g_pXMStore, nullptr);
    // The maps hold plain pointers to the store, so these have to be null once it is deleted.
    EXPECT_EQ(theXMCurrent.load(), nullptr);
    EXPECT_EQ(g_pXMCurrent.load(), nullptr);

    CSatelliteWeather unset(nullptr);
    CCmdUI greyed(CSatelliteWeather::kStartStopCommand);
    unset.OnUpdateCommandUI(greyed);
    EXPECT_FALSE(greyed.IsEnabled()) << "no preferences, no folder to poll";
}

// Without a receiver its product folder is not there: the pilot is told so,
// with the folder, and where to choose another when the edition can; the
// command stays "Start Baron Weather" and nothing polls.
TEST_F(SatelliteWeatherTest, WithoutTheReceiversFolderThePilotIsToldWhyNothingStarts)
{
    CWinApp app;
    app.SetMessageBox(std::make_unique<CFakeMessageBox>());
    // The cast holds because the box was put in just above. The application owns it for the whole
    // test, so the messages of both passes add up.
    const auto& boxes = static_cast<CFakeMessageBox&>(app.GetMessageBox());
    const std::unique_ptr<CXMPrefs> prefs = PrefsPollingTheTestFolder();
    // This folder below the test's own is never created, which is how a machine without a receiver
    // looks.
    const std::string missing = (folder / "XMLink" / "Data").string() + "/";
    prefs->SetDataPath(missing);
    // Both editions refuse to start, but the hint at the configuration entry is expected in the
    // second one only.
    for (const int edition : {EDITION_AURIFAL, EDITION_MAPCRATE_PRO}) {
        g_nEdition = edition;
        CSatelliteWeather weather(prefs.get());
        weather.OnCommand(CSatelliteWeather::kStartStopCommand);
        EXPECT_FALSE(weather.IsRunning());
        EXPECT_EQ(g_pXMStore, nullptr);
        CCmdUI menu(CSatelliteWeather::kStartStopCommand);
        weather.OnUpdateCommandUI(menu);
        EXPECT_EQ(menu.GetText(), "Start Baron Weather");
        // Stops the test here if nothing was shown, as taking the last element of an empty list is
        // undefined.
        ASSERT_FALSE(boxes.Shown().empty());
        const std::string text = boxes.Shown().back().text;
        EXPECT_NE(text.find("no satellite weather receiver"), std::string::npos) << text;
        EXPECT_NE(text.find(missing), std::string::npos) << text;
        EXPECT_EQ(text.find("Baron Weather Configuration") != std::string::npos, edition == EDITION_MAPCRATE_PRO)
            << text;
    }
    // One message for each edition: refreshing the menu must not show another.
    EXPECT_EQ(boxes.Shown().size(), 2u);
    g_nEdition = EDITION_AURIFAL;
}

// A TFR product that comes over the satellite is kept as "XMTFRDump.xml" in
// the program's data folder once reception is on.
TEST_F(SatelliteWeatherTest, ReceptionKeepsTheTfrsThatCameOverTheSatelliteInTheDataFolder)
{
    const CProgramPrefs program(folder);
    const std::unique_ptr<CXMPrefs> prefs = PrefsPollingTheTestFolder();
    CSatelliteWeather weather(prefs.get());
    weather.OnCommand(CSatelliteWeather::kStartStopCommand);

    const std::string xml = "<TFRSET>" + std::string(200, ' ') + "</TFRSET>";
    // The worst case for the packed size, since the real one is not known until compress has run
    // and stored it in the same variable.
    uLongf packedSize = compressBound(uLong(xml.size()));
    // The header takes 14 bytes: two for the product number and three sizes of four bytes. The
    // packed text follows it.
    std::vector<std::uint8_t> block(14 + packedSize);
    ASSERT_EQ(compress(block.data() + 14, &packedSize, reinterpret_cast<const Bytef*>(xml.data()), uLong(xml.size())),
              Z_OK);
    // Cuts off what the worst case left over, so the block ends with the packed text.
    block.resize(14 + packedSize);
    // The unpacked size is 217 here: 8 and 9 characters of tags around 200 blanks.
    const std::int32_t sizes[] = {std::int32_t(packedSize), std::int32_t(xml.size()), 1700000000};
    block[0] = 35;
    block[1] = 0;
    // Copied as bytes because offset 2 is not aligned for 32-bit values.
    std::memcpy(block.data() + 2, sizes, sizeof sizes);   // little-endian, as the files are
    // Building the product is enough to write the dump, so it has to happen between the start and
    // the stop.
    const CXMProductType35 tfrs(block.data(), block.size());
    weather.OnCommand(CSatelliteWeather::kStartStopCommand);

    std::ifstream dump(g_pAppPaths->GetDataPath() + CXMProductType35::kDumpFileName, std::ios::binary);
    ASSERT_TRUE(dump) << "no dump in " << g_pAppPaths->GetDataPath();
    // Opened as binary and compared whole, so a changed line end or a cut text would show.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dump), {}), xml);
}
