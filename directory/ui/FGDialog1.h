#pragma once
// The airport information page: every section of the airport, its diagram
// (decoded, scaled and written on timers after the page shows), remarks,
// the businesses on the field with their services shown on demand, and the
// fuel prices.

#include "ZuriraZaruvBaseDlg.h"

#include <string>
#include <vector>

class CGDImage;

class CFGDialog1 : public CZuriraZaruvBaseDlg {
public:
    // Businesses from this index on have no detail element.
    static constexpr int kDetailElements = 61;

    CFGDialog1();

    void BuildPage() override;
    // Stops the diagram's timers and forgets the airport.
    void ResetPage();

    // The remark lines of an airport.
    static std::string RemarksHtml(CZuriraZaruvAirport& airport);

protected:
    void OnTimer(UINT id) override;

private:
    void BuildFrame();
    void OnFboClick(const SClickedElement& element);
    void OnViewServices();
    void OnShowDiagram();
    void OnAddFuelPrice();
    void ShowDetail(std::size_t index, bool shown);

    std::vector<std::string> m_details;
    std::vector<unsigned> m_detailShown;
    int m_nAllDetails = 0;
    CGDImage* m_pDiagram = nullptr;
};

// The detail element of business index ("fbod00").
std::string BusinessDetailId(std::size_t index);
