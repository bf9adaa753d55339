// What the DUATS request fields accept as the pilot types them.

#include "DFlightPlanner.h"
#include "DuatsPlanChecks.h"

#include <gtest/gtest.h>

namespace {

// The checks of both classes share one signature, so a single table of function pointers covers
// them. The registrations mark the edges of the range: B and Y may begin one, A and Z may not, and
// a lower-case letter passes too.
TEST(DuatsFieldChecks, EachFieldAcceptsWhatTheHostTakes)
{
    struct SCase {
        bool (*check)(const std::string&);
        const char* text;
        bool accepted;
    };
    using C = CDuatsPlanChecks;
    // A briefing's departure time need not be digits: "abcd" passes while the three digits "930"
    // do not. A time enroute of "0000" is refused although it has four digits.
    const SCase cases[] = {
        {C::IsRegistration, "N123AB", true},  {C::IsRegistration, "n123ab", true},  {C::IsRegistration, "B", true},
        {C::IsRegistration, "Y9", true},      {C::IsRegistration, "A123", false},   {C::IsRegistration, "Z1", false},
        {C::IsRegistration, "--", false},     {C::IsRegistration, "1N", false},     {C::IsRegistration, "", false},
        {C::IsDepartTime, "+60", true},       {C::IsDepartTime, "1530", true},      {C::IsDepartTime, "abcd", true},
        {C::IsDepartTime, "930", false},      {C::IsDepartTime, "", false},
        {C::IsTimeEnroute, "0130", true},     {C::IsTimeEnroute, "0000", false},    {C::IsTimeEnroute, "130", false},
        {C::IsAltitude, "085", true},         {C::IsAltitude, "8500", true},        {C::IsAltitude, "FL85", false},
        {C::IsAltitude, "0", false},
        {C::IsHoursMinutes, "0130", true},    {C::IsHoursMinutes, "01:30", false},  {C::IsHoursMinutes, "0000", false},
        {C::IsHoursMinutes, "130", false},
        // The online planner's time: no time at all, minutes from now or UTC.
        {CDFlightPlanner::IsDepartTime, "NONE", true}, {CDFlightPlanner::IsDepartTime, "1430", true},
        {CDFlightPlanner::IsDepartTime, "+60", true},  {CDFlightPlanner::IsDepartTime, "+", true},
        {CDFlightPlanner::IsDepartTime, "14:30", false}, {CDFlightPlanner::IsDepartTime, "", false},
        {CDFlightPlanner::IsDepartTime, "none", false},
    };
    // EXPECT_EQ lets the loop go on after a failure, and the text printed with it tells which case
    // failed.
    for (const SCase& c : cases)
        EXPECT_EQ(c.check(c.text), c.accepted) << c.text;
}

// Under 1000 an altitude is in hundreds of feet; from 1000 up it was typed in feet.
TEST(DuatsFieldChecks, AltitudesGoToTheHostInHundredsOfFeet)
{
    // The cases 999 and 1000 stand on either side of the switch: the first is sent unchanged, the
    // second is divided by 100 and sent as "10". Below the switch the text keeps its leading zero,
    // so "085" stays "085" while "8500" becomes "85".
    const std::pair<const char*, const char*> cases[] = {
        {"8500", "85"}, {"085", "085"}, {"120", "120"}, {"999", "999"}, {"1000", "10"}, {"17500", "175"}, {"", ""}};
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(CDuatsPlanChecks::AltitudeHundreds(typed), sent) << typed;
}

} // namespace
