// Typed routes over the Washington data set in data/: airways expand through
// their real points.

#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "WashingtonLists.h"
#include "Waypoint.h"

#include <memory>

namespace {

class WashingtonRoute : public ScratchFolderTest {
protected:
    std::vector<std::string> Read(const std::string& text)
    {
        CRegistryProfile profile((root / "profile.ini").string());
        CRouteList leg(profile, nullptr);
        leg.SetAltitude(6000, false);
        leg.SetFromRouteString(text, nullptr);
        std::vector<std::string> idents;
        for (int i = 0; i < leg.GetSize(); ++i)
            idents.push_back(leg.GetPointAt(i)->GetIdent());
        return idents;
    }

    WashingtonLists lists;
};

TEST_F(WashingtonRoute, VictorAirwaysExpandThroughTheirPoints)
{
    using Idents = std::vector<std::string>;
    // Seattle to Paine is one segment of V23. North of Paine it runs by four
    // fixes to Whidbey in a straight line, which the leg keeps as one; it
    // turns at Paine.
    EXPECT_EQ(Read("KSEA SEA V23 PAE KPAE"), (Idents{"KSEA", "SEA", "PAE", "KPAE"}));
    EXPECT_EQ(Read("KSEA SEA V23 HUH KBLI"), (Idents{"KSEA", "SEA", "PAE", "HUH", "KBLI"}));
    // A high airway across the state: J70 from Seattle east to Ephrata, by two fixes in line.
    EXPECT_EQ(Read("KSEA SEA J70 EPH KEPH"), (Idents{"KSEA", "SEA", "EPH", "KEPH"}));
}

} // namespace
