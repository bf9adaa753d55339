// The country's winds and METARs in twelve abbreviated briefings by state.

#include "CoreList.h"
#include "DAbState.h"
#include "RequestFixture.h"
#include "SelectedWeatherList.h"
#include "WeatherImportRequests.h"

#include <memory>

namespace {

class WeatherImportRequestsTest : public RequestTest {};

TEST_F(WeatherImportRequestsTest, TwelveStateBriefingsAskForWindsAndMetarsOnly)
{
    // Saves UA as a selected product in the profile before the twelve requests are made, so the
    // check for "METAR FD" below proves that they ignore the pilot's saved choice.
    CDAbState(m_appFolder, m_prefs, m_profile.get()).GetProducts()->SelectCode("UA", true);
    std::unique_ptr<CCoreList> requests(MakeWeatherImportRequests(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
    ASSERT_EQ(requests->GetSize(), 12);
    const auto* first = static_cast<CDAbState*>(requests->GetAt(0));
    const auto* tenth = static_cast<CDAbState*>(requests->GetAt(9));
    EXPECT_EQ(first->Fields().Text("State"), "AL AR CA");
    // CA brings three collectives, which travel in a field of their own beside the states.
    EXPECT_EQ(first->Fields().Text("Collectives"), "CNTCAL NOCAL SOCAL");
    EXPECT_EQ(tenth->Fields().Text("Collectives"), "NOTX SOTX WTX");
    EXPECT_EQ(first->GetProducts()->GetSelectedCodes(), "METAR FD");
    EXPECT_EQ(first->Fields().Text("AircraftID"), "N123AB");
    EXPECT_EQ(first->Fields().Text("DepartTime"), "+60");
    EXPECT_EQ(first->Fields().Number("FDCNotams"), 0);
    // The pilot's own choice stays in the profile.
    EXPECT_TRUE(CDAbState(m_appFolder, m_prefs, m_profile.get()).GetProducts()->IsCodeSelected("UA"));
    // The unique_ptr owns only the list, so the requests in it are deleted separately.
    requests->DeleteAll();
}

TEST(WeatherImportAircraftId, ARegistrationTheHostRefusesGetsAnN)
{
    // A registration starting with a letter and accepted as it is keeps its case, as c-fabc does.
    // One that is refused gets the N and capitals: 123ab becomes N123AB and zk1 becomes NZK1. An
    // empty one becomes a bare N.
    const std::pair<const char*, const char*> cases[] = {
        {"N123AB", "N123AB"}, {"c-fabc", "c-fabc"}, {"123ab", "N123AB"}, {"zk1", "NZK1"}, {"", "N"}};
    for (const auto& [registration, sent] : cases)
        EXPECT_EQ(ImportAircraftId(registration), sent) << registration;
}

} // namespace
