#pragma once
// The tile choices the page configuration offers, in display order, marked
// with the page's current top and bottom tile types. At most one entry is
// chosen for each panel.

#include "CoreList.h"
#include "InFlightMenuOb.h"

#include <string>

class CInFlightMenuList : public CCoreList {
public:
    // What the installed data offers beside the choices every cockpit has.
    struct SOffers {
        bool terminalAreaCharts = false;
        bool highEnrouteCharts = false;
        bool satelliteImagery = true;   // not in the portable layout
    };

    CInFlightMenuList(int topType, int bottomType) : m_topType(topType), m_bottomType(bottomType) {}
    ~CInFlightMenuList() override;
    CInFlightMenuList(const CInFlightMenuList&) = delete;
    CInFlightMenuList& operator=(const CInFlightMenuList&) = delete;

    // The page configuration's choices, in the order the pilot sees them.
    void AddPageChoices(const SOffers& offers);
    CInFlightMenuOb* AddEntry(const std::string& name, int tileType);
    CInFlightMenuOb* GetEntry(int index) const;

    // The type chosen for the panel, -1 when none is.
    int GetTopType() const;
    int GetBottomType() const;
    void ClearTop();
    void ClearBottom();
    bool HasBottom() const { return GetBottomType() != -1; }

private:
    int m_topType;
    int m_bottomType;
};
