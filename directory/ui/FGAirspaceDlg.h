#pragma once
// The airspace graphics page: up to eleven boxes, two a row, each filled on
// timers with a scaled graphic that opens the enlarged view when clicked.
// The graphics load one after the other and stop at the first missing one.

#include "ZuriraZaruvBaseDlg.h"

class CGDImage;

class CFGAirspaceDlg : public CZuriraZaruvBaseDlg {
public:
    static constexpr int kBoxes = 11;

    CFGAirspaceDlg();

    void BuildPage() override;
    void ResetPage();

    // The page skeleton's content cell for count graphics, two a row.
    static std::string GraphicRows(int count);
    // The inner element of graphic index ("insideAirspace1" for 0).
    static std::string InnerId(int index);

protected:
    void OnTimer(UINT id) override;

private:
    void OnShowAirspace(const SClickedElement& element);

    CGDImage* m_pImage = nullptr;
    int m_nGraphic = 0;
};
