/*
 * Tests how the weather products offered for a briefing are read from a text file, selected, saved
 * and stored, and how a time zone is kept. Each test writes its own product file in a scratch
 * folder and then builds lists from it. A new list takes its starting selection from the profile,
 * so the profile is the one thing that lists of the same test share. Stored forms are written from
 * one object and read into another.
 */
#include "DuatsPrefs.h"
#include "DuatsTestSupport.h"
#include "File.h"
#include "FileException.h"
#include "RegistryProfile.h"
#include "SelectedWeatherItem.h"
#include "SelectedWeatherList.h"
#include "TimeZone.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

namespace {

// The scratch folder is made anew for each test and removed after it, so neither product file nor
// saved selection carries over. WriteProducts must run before NewList, which otherwise throws.
class WeatherSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = MakeScratchFolder("duats");
        m_appFolder = (m_scratch / "app").string() + "/";
        std::filesystem::create_directories(m_scratch / "app" / "Services" / "DUATS" / "Graphics");
        m_profile = std::make_unique<CRegistryProfile>((m_scratch / "profile.ini").string());
    }
    void TearDown() override { RemoveScratchFolder(m_scratch); }

    void WriteProducts(const std::string& text) const
    {
        // Binary mode writes the line ends exactly as given, so a test can mix \r\n and \n on
        // every platform.
        std::ofstream(m_scratch / "app" / "Services" / "DUATS" / "Graphics" / "abb.txt", std::ios::binary) << text;
    }
    std::unique_ptr<CSelectedWeatherList> NewList() const
    {
        auto list = std::make_unique<CSelectedWeatherList>();
        list->LoadProducts(m_appFolder, m_profile.get());
        return list;
    }

    std::filesystem::path m_scratch;
    std::string m_appFolder;
    std::unique_ptr<CRegistryProfile> m_profile;
};

TEST_F(WeatherSelectionTest, ProductFileLinesMakeProductsByTheirFields)
{
    // A line needs a code in its second field. The lines with no tab, with an empty code and with
    // a code of blanks are dropped; TAF is only a third field and does not count. An empty
    // description is allowed, and the last line needs no line end. That leaves FD, UA, METAR and
    // FD.
    WriteProducts("Winds aloft\tFD\textra\r\nno tab here\n\n\tUA\nNo code\t\r\nEmpty code\t\tTAF\nBlank code\t  \t\n"
                  "Surface observations\tMETAR\nWinds again\tFD");
    const auto list = NewList();
    ASSERT_EQ(list->GetSize(), 4);
    EXPECT_EQ(list->GetItem(0)->GetDescription(), "Winds aloft");
    EXPECT_EQ(list->GetItem(0)->GetCode(), "FD");
    EXPECT_EQ(list->GetItem(1)->GetDescription(), "");
    EXPECT_EQ(list->GetItem(1)->GetCode(), "UA");

    // Both products of one code are selected; the first answers.
    EXPECT_EQ(list->SelectCode("FD", false), 4);
    EXPECT_TRUE(list->IsCodeSelected("FD"));
    EXPECT_FALSE(list->IsCodeSelected("TAF"));
    list->SelectCode("METAR", false);
    // Codes come in the order of the file, not of selection, and a code held by two products is
    // listed twice.
    EXPECT_EQ(list->GetSelectedCodes(), "FD METAR FD");
    EXPECT_EQ(list->ClearSelection(false), 4);
    EXPECT_EQ(list->GetSelectedCodes(), "");
}

TEST_F(WeatherSelectionTest, SelectionSurvivesInTheProfileOnlyWhenSaved)
{
    WriteProducts("Winds aloft\tFD\nSurface observations\tMETAR\n");
    // Each call works on a temporary list that is gone at once, so only what went to the profile
    // can reach the list made at the end.
    NewList()->SelectCode("FD", true);
    NewList()->SelectCode("METAR", false);
    EXPECT_EQ(m_profile->GetProfileInt("Settings", "SelectedFD", 0), 1);
    EXPECT_EQ(NewList()->GetSelectedCodes(), "FD");
}

TEST_F(WeatherSelectionTest, StoredSelectionReadsBackInBothForms)
{
    WriteProducts("Winds aloft\tFD\nSurface observations\tMETAR\nForecasts\tFT\n");
    // Every list made from here on starts with METAR selected. The stored list clears that and
    // picks FD without saving, so the profile and the stored forms disagree on purpose.
    m_profile->WriteProfileInt("Settings", "SelectedMETAR", 1);
    auto stored = NewList();
    stored->ClearSelection(false);
    stored->SelectCode("FD", false);
    {
        CFile file((m_scratch / "list.bin").string(), CFile::modeCreate | CFile::modeWrite);
        stored->WriteBinary(file);
    }
    // The binary form names the selected codes only: the profile's METAR stays.
    auto binary = NewList();
    CFile file((m_scratch / "list.bin").string(), CFile::modeRead);
    ASSERT_TRUE(binary->ReadBinary(file));
    EXPECT_EQ(binary->GetSelectedCodes(), "FD METAR");

    CXMLOutFile writer("Command");
    CMarkupNode* selected = writer.AddChildElem("Selected", writer.AddRootElem());
    stored->WriteXml(writer, selected);
    // The XML form writes a 0 for products not selected. Reading it therefore switches METAR off
    // again, and only FD is left, unlike in the binary form.
    EXPECT_NE(writer.GetText().find("<FD>1</FD>\r\n<METAR>0</METAR>\r\n<FT>0</FT>"), std::string::npos);
    CXercesXMLParser parser;
    ASSERT_TRUE(parser.SetDoc(writer.GetText()));
    auto xml = NewList();
    xml->ReadXml(parser, parser.FindChildNode("Selected", parser.FindChildNode("Command", parser.GetRootNode())));
    EXPECT_EQ(xml->GetSelectedCodes(), "FD");
}

TEST_F(WeatherSelectionTest, DamagedBinaryListIsRefused)
{
    WriteProducts("Winds aloft\tFD\n");
    {
        CFile file((m_scratch / "list.bin").string(), CFile::modeCreate | CFile::modeWrite);
        // The file ends after these eight bytes, and ReadBinary has to report failure by its
        // return value, without an exception.
        for (const std::int32_t value : {1, 50000000})
            file.Write(&value, 4);
    }
    CFile file((m_scratch / "list.bin").string(), CFile::modeRead);
    EXPECT_FALSE(NewList()->ReadBinary(file));
}

TEST_F(WeatherSelectionTest, MissingProductFileFailsTheRequest)
{
    // The exception leaves NewList before it returns, so the caller never gets a list without
    // products.
    EXPECT_THROW(NewList(), CFileException);
}

TEST(TimeZoneTest, ZoneLettersAndStoredForms)
{
    CTimeZone zone;
    // Only 0 to 5 have a letter. Index 6, used below with an offset typed as text, and values out
    // of range such as 7 and -1 give an empty string.
    const std::pair<int, const char*> letters[] = {{0, "E"}, {1, "C"}, {2, "M"}, {3, "P"}, {4, "A"}, {5, "H"},
                                                   {6, ""},  {7, ""},  {-1, ""}};
    for (const auto& [index, letter] : letters) {
        zone.SetTimeZone(index);
        EXPECT_EQ(zone.GetZoneLetter(), letter) << index;
    }

    CDuatsPrefs prefs;
    prefs.SetTimeZone(6);
    prefs.SetTimeZoneOther(-7);
    // The preferences hold the offset as a number and the zone holds it as text, so -7 becomes
    // "-7" here.
    const CTimeZone fromPrefs(prefs);
    EXPECT_EQ(fromPrefs.GetTimeZone(), 6);
    EXPECT_EQ(fromPrefs.GetTimeZoneOther(), "-7");

    CXMLOutFile writer("Command");
    CMarkupNode* command = writer.AddRootElem();
    fromPrefs.WriteXml(writer, command);
    EXPECT_NE(writer.GetText().find("<TimeZoneOther>-7</TimeZoneOther>\r\n<TimeZone>6</TimeZone>"), std::string::npos);
    CXercesXMLParser parser;
    ASSERT_TRUE(parser.SetDoc(writer.GetText()));
    CTimeZone read;
    read.ReadXml(parser, parser.FindChildNode("Command", parser.GetRootNode()));
    EXPECT_EQ(read.GetTimeZone(), 6);
    EXPECT_EQ(read.GetTimeZoneOther(), "-7");
}

} // namespace
