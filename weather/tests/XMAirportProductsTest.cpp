// The products read against the installed airports: city forecasts, METARs
// and the per-airport report list built from them and the TAFs.

#include "AirportList.h"
#include "AirportReportList.h"
#include "AirportReportXM.h"
#include "ChartRect.h"
#include "InstalledAirportsFixture.h"
#include "Metar.h"
#include "MetarList.h"
#include "NavListGlobals.h"
#include "Waypoint.h"
#include "XMBlockWriter.h"
#include "XMCityForecast.h"
#include "XMCurrent.h"
#include "XMIndividualCity.h"
#include "XMProductType36.h"
#include "XMProductType42.h"
#include "XMProductType5.h"
#include "XMProductType90.h"
#include "XMSortedCityList.h"
#include "XMSortedMetarList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Installs airports placed on the edges that the tests probe. KXYZ and KABC lie on longitude -100,
// which is the west edge of one test rectangle and the east edge of another; KABC and KDEF lie on
// latitude 36, their north edge, and KFAR is far outside both. QRS has no identifier with a K, and
// 1G3 has an empty first field and a name starting with KENT, so city lookups for QRS and ENT have
// something to match wrongly.
class XMAirportProducts : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        InstallAirports("KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n"
                        "KABC,ABC,ABC FIELD,,36,-100,200,5,5000,0\n"
                        "KDEF,DEF,DEF FIELD,,36,-101,200,5,5000,0\n"
                        "KFAR,FAR,FARAWAY,,10,10,200,5,5000,0\n"
                        "QRS,QRS,NO K FORM,,35.5,-100.5,200,5,5000,0\n"
                        ",1G3,KENT STATE UNIV,,41.15,-81.41,1134,-8,2700,0\n");
    }

    // Packs the texts with zlib behind a 22-byte header. The position goes in afterwards because
    // MakeTextBlock leaves header bytes 14 to 21 zero; the two writes fill exactly those eight
    // bytes.
    static Bytes NulTexts(std::uint8_t type, const std::string& texts)
    {
        Bytes block = MakeTextBlock(type, 22, texts, 0, 1000);
        PutDegrees(block, 14, 35.5);
        PutDegrees(block, 18, -100.25);
        return block;
    }
};

// Two heading lines come before the cities. Each city line holds an identifier, one condition
// letter per period, six temperature characters per period and two probability characters per
// period.
const std::string kCities = "U.S. CITY FORECASTS\nperiods\n"
                            "ABC SP 085062-01003 +-20\n"
                            "QRS S 085062 +-\n"            // only the K form is looked up
                            "XYZ S 070050 99\n"
                            "FAR S 070050 99\n";

// The length 44 is that of the text without its terminator, so the appended NUL is the separator.
// The doubled NUL after KABC forms an empty text, which puts KDEF beyond the end of the sequence;
// later tests count on KDEF having no METAR.
const std::string kMetars = std::string("XM KXYZ 121753Z 27010KT 10SM CLR 20/10 A3001", 44) + '\0'
                            + "XM KABC 121753Z 27010KT 10SM CLR 20/10 A3001" + '\0' + '\0'
                            + "XM KDEF 121753Z 27010KT 10SM CLR 20/10 A3001" + '\0';

TEST_F(XMAirportProducts, CityLines)
{
    // SP gives two periods. 085062 splits into 85 and 62, and -01003 into -1 and 3, the sign
    // taking one of the three places. Of the probabilities, + reads as 95, - as 5, 2 as 20 and 0
    // as 0.
    const CXMCityForecast city("ABC SP 085062-01003 +-20");
    ASSERT_TRUE(city.IsValid());
    EXPECT_EQ(city.GetIdent(), "ABC");
    // This must stop the test on null, since the next check dereferences the airport.
    ASSERT_NE(city.GetAirport(), nullptr);
    EXPECT_EQ(city.GetAirport()->GetPosition(), CChartPoint(36, -100));
    ASSERT_EQ(city.GetPeriodCount(), 2);
    struct Period {
        const char* condition;
        int temperature1, temperature2, probability1, probability2;
    };
    const Period periods[] = {{"S", 85, 62, 95, 5}, {"P", -1, 3, 20, 0}};
    for (int i = 0; i < 2; ++i) {
        const CXMIndividualCity& period = *city.GetPeriod(i);
        EXPECT_EQ(period.m_strCondition, periods[i].condition);
        EXPECT_EQ(period.m_nTemperature1, periods[i].temperature1);
        EXPECT_EQ(period.m_nTemperature2, periods[i].temperature2);
        EXPECT_EQ(period.m_nProbability1, periods[i].probability1);
        EXPECT_EQ(period.m_nProbability2, periods[i].probability2);
    }

    for (const char* line : {"ABC SPR 085062-01003 +-20",   // three periods need 18 characters
                             "QRS S 085062 +-",             // no KQRS
                             "FA S 070050 99",              // KFA only begins KFAR
                             "ENT S 070050 99",             // KENT only begins an airport's name
                             "ABC S 085062",
                             "ABC SP 085062-01003 +",       // probabilities cut short
                             ""}) {
        EXPECT_FALSE(CXMCityForecast(line).IsValid()) << line;
    }
}

TEST_F(XMAirportProducts, CityForecastProduct)
{
    const Bytes block = MakeTextBlock(36, 14, kCities, 1, 1000);
    const CXMProductType36 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    // Of the four city lines QRS drops out, as no KQRS is installed, while ABC, XYZ and FAR
    // remain. A city that can't be resolved doesn't make the product invalid.
    ASSERT_EQ(product.GetCityCount(), 3);

    // Edges included, product order kept.
    const std::unique_ptr<CXMSortedCityList> inside(product.GetCitiesInRect(CChartRect(-100, -99, 36, 35)));
    ASSERT_EQ(inside->GetSize(), 2);
    EXPECT_EQ(inside->GetCity(0)->GetIdent(), "ABC");
    EXPECT_EQ(inside->GetCity(1)->GetIdent(), "XYZ");

    // Swaps the first heading line for an empty one and keeps the rest. The payload still
    // decompresses, so the product is invalid without counting as damaged.
    const Bytes blankHeading = MakeTextBlock(36, 14, "\n" + kCities.substr(kCities.find('\n') + 1), 0, 1000);
    const CXMProductType36 noTable(blankHeading.data(), blankHeading.size());
    EXPECT_FALSE(noTable.m_valid);
    EXPECT_FALSE(noTable.m_damaged);

    Bytes cut = block;
    // Half the block is gone while the header still states the full compressed length, so here the
    // product does count as damaged.
    cut.resize(cut.size() / 2);
    const CXMProductType36 broken(cut.data(), cut.size());
    EXPECT_TRUE(broken.m_damaged);
    EXPECT_EQ(broken.GetCityCount(), 0);
}

TEST_F(XMAirportProducts, MetarProductTextsAndSelection)
{
    const Bytes block = NulTexts(5, kMetars);
    CXMProductType5 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    EXPECT_DOUBLE_EQ(product.m_dLatitude, 35.5);
    EXPECT_DOUBLE_EQ(product.m_dLongitude, -100.25);
    // An empty text ends the sequence.
    ASSERT_EQ(product.GetReportTexts().size(), 2u);
    // Until BuildMetarList runs there is no list, yet a selection still returns an empty list
    // instead of null. The caller owns each selection, hence the unique_ptr.
    EXPECT_EQ(product.GetMetarList(), nullptr);
    const std::unique_ptr<CXMSortedMetarList> before(product.GetMetarsInRect(CChartRect(-180, 180, 90, -90)));
    EXPECT_EQ(before->GetSize(), 0);

    product.BuildMetarList();
    ASSERT_NE(product.GetMetarList(), nullptr);
    EXPECT_EQ(product.GetMetarList()->GetSize(), 2);
    // KXYZ and KABC lie on the west edge.
    const std::unique_ptr<CXMSortedMetarList> inside(product.GetMetarsInRect(CChartRect(-100, -99, 36, 35)));
    ASSERT_EQ(inside->GetSize(), 2);
    // KXYZ comes first in the product, so this order shows that the selection is sorted by station
    // and doesn't follow the product.
    EXPECT_EQ(inside->GetMetar(0)->GetStation(), "KABC");
    EXPECT_EQ(inside->GetMetar(1)->GetStation(), "KXYZ");
    const std::unique_ptr<CXMSortedMetarList> none(product.GetMetarsInRect(CChartRect(0, 1, 1, 0)));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetSize(), 0);

    // The second kind reads the same; the store decodes the reports as it files.
    CXMCurrent store;
    const Bytes other = NulTexts(90, kMetars);
    // The store takes ownership of the raw pointer. BuildMetarList isn't called here, so the list
    // found below was built while storing.
    store.StoreProduct(1536, new CXMProductType90(other.data(), other.size()));
    ASSERT_NE(store.GetProductType90(), nullptr);
    ASSERT_NE(store.GetProductType90()->GetMetarList(), nullptr);
    EXPECT_EQ(store.GetProductType90()->GetMetarList()->GetSize(), 2);

    // The loop variable is a copy because the elements of an initializer list are const and the
    // body shortens the block. Bytes(22, 5) is 22 bytes of value 5, a type 5 header with no
    // payload after it.
    for (Bytes broken : {NulTexts(5, std::string(1, '\0') + kMetars), NulTexts(5, kMetars), Bytes(22, 5)}) {
        if (broken.size() > 22)
            broken.resize(broken.size() - 1);
        const CXMProductType5 bad(broken.data(), broken.size());
        EXPECT_FALSE(bad.m_valid);
        EXPECT_TRUE(bad.GetReportTexts().empty());
    }
}

TEST_F(XMAirportProducts, AirportReportListMarksEachAirportOnce)
{
    CXMCurrent store;
    const Bytes metars = NulTexts(5, kMetars);
    store.StoreProduct(1513, new CXMProductType5(metars.data(), metars.size()));
    // The first literal is wrapped in std::string because adding a char to a bare literal would
    // move a pointer instead of appending the NUL.
    const std::string tafs = std::string("TAF KDEF 121130Z 1212/1312 27010KT P6SM SCT250") + '\0'
                             + "TAF KABC 121130Z 1212/1312 27010KT P6SM SCT250" + '\0';
    const Bytes tafBlock = NulTexts(42, tafs);
    store.StoreProduct(1531, new CXMProductType42(tafBlock.data(), tafBlock.size()));
    const Bytes cities = MakeTextBlock(36, 14, kCities, 0, 1000);
    store.StoreProduct(1529, new CXMProductType36(cities.data(), cities.size()));

    CAirportReportList list;
    // The three expected airports lie on the border of this rectangle, so losing one edge from the
    // comparison would drop entries.
    const CChartRect view(-101, -100, 36, 35);
    list.BuildForRect(view, &store);
    ASSERT_EQ(list.GetSize(), 3);
    struct Entry {
        const char* ident;
        bool metar, taf, city;
    };
    // KABC occurs in the METARs, the TAFs and the forecasts but must give one entry with three
    // flags. KDEF shows no METAR because its report follows the empty text. The entries come in
    // identifier order, whichever product named the airport first.
    const Entry entries[] = {{"KABC", true, true, true}, {"KDEF", false, true, false}, {"KXYZ", true, false, true}};
    for (int i = 0; i < 3; ++i) {
        const CAirportReportXM& entry = *list.GetEntry(i);
        // The lookup returns an object the caller owns. Comparing with the installed airport's own
        // identifier keeps the test independent of which form GetIdent returns.
        const std::unique_ptr<CWaypoint> airport(m_airports->FindFirstByPrefix(entries[i].ident));
        EXPECT_EQ(entry.GetAirport().GetIdent(), airport->GetIdent());
        EXPECT_EQ(entry.m_bHasMetar, entries[i].metar) << entries[i].ident;
        EXPECT_EQ(entry.m_bHasTaf, entries[i].taf) << entries[i].ident;
        EXPECT_EQ(entry.m_bHasCityForecast, entries[i].city) << entries[i].ident;
        EXPECT_TRUE(entry.m_bPresent);
    }

    // Entries that stay in view keep their identity and drawing members.
    CAirportReportXM* first = list.GetEntry(0);
    // A marker value is needed besides the pointer: an entry deleted and created anew could land
    // at the same address, but it would not still hold the 7.
    first->m_nDraw1 = 7;
    list.BuildForRect(view, &store);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.GetEntry(0), first);
    EXPECT_EQ(first->m_nDraw1, 7);
    EXPECT_EQ(list.FindByIdent(first->GetAirport().GetIdent()), first);
    EXPECT_EQ(list.FindByIdent("NONE"), nullptr);

    // Moving the view away empties the list, so the pointer in first is not used from here on.
    list.BuildForRect(CChartRect(0, 1, 1, 0), &store);
    EXPECT_EQ(list.GetSize(), 0);
    list.BuildForRect(view, &store);
    EXPECT_EQ(list.GetSize(), 3);
    // Without a store every entry goes.
    list.BuildForRect(view);
    EXPECT_EQ(list.GetSize(), 0);
}

} // namespace
