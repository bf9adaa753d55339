/*
 * Offers the tile choices of the page configuration and answers which type is chosen for the top
 * and the bottom panel. The two types given to the constructor mark entries as AddEntry creates
 * them. After that the marks live in the entries: the getters scan for the first marked one, so a
 * new choice needs the old mark cleared first, or an earlier entry still answers.
 */
#include "InFlightMenuList.h"

#include "TileTypes.h"

CInFlightMenuList::~CInFlightMenuList()
{
    DeleteAll();
}

void CInFlightMenuList::AddPageChoices(const SOffers& offers)
{
    using namespace tiletype;
    struct SChoice {
        const char* name;
        int type;
        bool offered;
    };
    // Table order is display order. A row whose offer is false is skipped, and the later ones move
    // up.
    const SChoice choices[] = {
        {"Route List", kRouteList, true},
        {"Vector", kVector, true},
        {"HITS", kHits, true},
        {"Baron Weather", kSatelliteWeather, true},
        {"Sectional", kSectional, true},
        {"Terminal Area", kTerminalArea, offers.terminalAreaCharts},
        {"WAC", kWac, true},
        {"Low Enroute", kLowEnroute, true},
        {"High Enroute", kHighEnroute, offers.highEnrouteCharts},
        {"Approach Plates", kSelectPlate, true},
        {"Check List", kCheckList, true},
        {"TAWS", kTaws, true},
        {"LandSat", kLandsat, offers.satelliteImagery},
        {"Profile", kProfile, true},
        {"Satellite Status", kSatelliteView, true},
        {"Weather Status", kWeatherStatus, true},
        {"Traffic Status", kTrafficView, true},
    };
    for (const SChoice& choice : choices) {
        if (choice.offered)
            AddEntry(choice.name, choice.type);
    }
}

CInFlightMenuOb* CInFlightMenuList::AddEntry(const std::string& name, int tileType)
{
    // Both marks are set independently, so a type that fills both panels gets one entry marked
    // twice.
    auto* entry = new CInFlightMenuOb(name, tileType, tileType == m_topType, tileType == m_bottomType);
    Add(entry);
    return entry;
}

CInFlightMenuOb* CInFlightMenuList::GetEntry(int index) const
{
    return static_cast<CInFlightMenuOb*>(GetAt(index));
}

int CInFlightMenuList::GetTopType() const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetEntry(i)->IsTop())
            return GetEntry(i)->GetTileType();
    }
    return -1;
}

int CInFlightMenuList::GetBottomType() const
{
    for (int i = 0; i < GetSize(); ++i) {
        // The bottom mark has to be exactly 1, while GetTopType takes any nonzero mark.
        if (GetEntry(i)->IsBottom() == 1)
            return GetEntry(i)->GetTileType();
    }
    return -1;
}

void CInFlightMenuList::ClearTop()
{
    for (int i = 0; i < GetSize(); ++i)
        GetEntry(i)->SetTop(0);
}

void CInFlightMenuList::ClearBottom()
{
    for (int i = 0; i < GetSize(); ++i)
        GetEntry(i)->SetBottom(0);
}
