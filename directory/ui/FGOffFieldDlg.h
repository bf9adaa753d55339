#pragma once
// The off-field businesses page: the businesses near the airport, not on
// it, in four boxes by category (food, recreation, lodging, transportation).

#include "ZuriraZaruvBaseDlg.h"

#include <initializer_list>

class CFGOffFieldDlg : public CZuriraZaruvBaseDlg {
public:
    CFGOffFieldDlg();

    void BuildPage() override;

    // The box of these categories: the off-field businesses' two columns, or
    // a pointer to the on-field box when only businesses on the field have
    // them; empty for an airport without businesses.
    static std::string CategoryHtml(CZuriraZaruvAirport& airport, std::initializer_list<int> categories,
                                    const std::string& appFolder);
};
