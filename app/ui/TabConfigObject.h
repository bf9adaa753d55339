#pragma once
// A page tab of one of the program's panel kinds:
//   0 Chart, 1 DUATS, 2 Approaches, 4 Reports, 5 WebInfo, 15 Home,
//   16 Updater, 17 Vidavu Verev, 18 Apt Info.
// Any other kind has no caption and its panel has no panes.

#include "TabConfigBaseObject.h"

// Panel kinds other windows ask for by number.
constexpr int PANEL_CHART = 0;
constexpr int PANEL_DUATS = 1;
constexpr int PANEL_APPROACHES = 2;
constexpr int PANEL_RASTER_CHARTS = 3; // no tab of the default set shows it
constexpr int PANEL_REPORTS = 4;
constexpr int PANEL_WEBINFO = 5;
constexpr int PANEL_HOME = 15;
constexpr int PANEL_UPDATER = 16;
constexpr int PANEL_DIRECTORY = 17;
constexpr int PANEL_APT_INFO = 18;

class CTabConfigObject : public CTabConfigBaseObject {
public:
    CTabConfigObject() = default;

    void CreatePanel(QWidget* parent, CEntireRouteList* route, CPendingList* pending) override;
    void SetPanelId(int id) override;
};
