#pragma once
// The main view's commands on the trip and the chart: Edit/Delete and
// Select All of route points, Land At (a stop made or removed at the
// selected airport), Show Nexrad (the chosen NEXRAD download shown on the
// chart, or taken off it) and Use Winds (the navigation log with the winds
// aloft or in still air). Each announces the route change or the NEXRAD
// images to every window.

#include "CommandTarget.h"

#include <functional>
#include <memory>
#include <string>

class CEntireRouteList;
class CNexradData;
class QWidget;

class CTripCommands : public CCommandTarget {
public:
    static constexpr UINT kDeleteCommand = 32792;
    static constexpr UINT kSelectAllCommand = 32779;
    static constexpr UINT kLandAtCommand = 32856;
    static constexpr UINT kShowNexradCommand = 32815;
    static constexpr UINT kUseWindsCommand = 32857;

    // Where the view's tab strip stands: the selected tab's position and
    // the panel kind it shows (-1 for none).
    struct STabSelection {
        std::function<int()> index;
        std::function<int()> panel;
    };

    // weatherRoot, whose WeatherCharts folder holds the NEXRAD downloads, ends
    // with a separator; parent owns the NEXRAD file choice.
    CTripCommands(CEntireRouteList* trip, std::string weatherRoot, STabSelection selection, QWidget* parent);
    ~CTripCommands() override;
    CTripCommands(const CTripCommands&) = delete;
    CTripCommands& operator=(const CTripCommands&) = delete;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    void OnEditDelete();
    void OnLandAt();
    void OnShowNexrad();

private:
    CEntireRouteList* m_pTrip;
    std::string m_strDataRoot;
    STabSelection m_selection;
    QWidget* m_pParent;
    std::unique_ptr<CNexradData> m_pNexrad;
};
