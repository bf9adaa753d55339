#include "XMPanelInfoDlg.h"

#include "AllPrefs.h"
#include "IApplication.h"
#include "MapLayersTabPrefs.h"
#include "NotifyCodes.h"
#include "PropertyGridCtrl.h"
#include "PropertySheetAppearance.h"
#include "PropertySheetDUATSWeather.h"

#include <QVBoxLayout>

namespace {

// A group's expanded flag in the map-layer preferences.
struct SExpandFlag {
    int (CMapLayersTabPrefs::*get)() const;
    void (CMapLayersTabPrefs::*set)(int);
};
constexpr SExpandFlag kAppearanceFlag{&CMapLayersTabPrefs::GetAppearanceSheet, &CMapLayersTabPrefs::SetAppearanceSheet};
constexpr SExpandFlag kDuatsWeatherFlag{&CMapLayersTabPrefs::GetDUATSWeatherSheet,
                                        &CMapLayersTabPrefs::SetDUATSWeatherSheet};

} // namespace

CXMPanelInfoDlg::CXMPanelInfoDlg(CAllPrefs& prefs, bool portable, QWidget* parent)
    : QWidget(parent), m_prefs(prefs), m_pGrid(new CPropertyGridCtrl(this))
{
    m_pGrid->setObjectName(QString::number(kGridId));
    m_groups.push_back(std::make_unique<CPropertySheetAppearance>(prefs, m_prompt, portable));
    m_groups.push_back(std::make_unique<CPropertySheetDUATSWeather>(prefs, m_prompt));
    const CMapLayersTabPrefs& expanded = *prefs.GetMapLayersTabPrefs();
    for (const auto& [group, flag] : {std::pair{m_groups[0].get(), kAppearanceFlag},
                                      std::pair{m_groups[1].get(), kDuatsWeatherFlag}}) {
        group->Expand((expanded.*flag.get)() != 0);
        m_pGrid->AddProperty(group);
    }
    m_pGrid->SetChangeListener([this](CMFCPropertyGridProperty& row) { OnPropertyChanged(row); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
}

CXMPanelInfoDlg::~CXMPanelInfoDlg()
{
    CMapLayersTabPrefs& expanded = *m_prefs.GetMapLayersTabPrefs();
    (expanded.*kAppearanceFlag.set)(m_groups[0]->IsExpanded() ? 1 : 0);
    (expanded.*kDuatsWeatherFlag.set)(m_groups[1]->IsExpanded() ? 1 : 0);
    m_prefs.Save();
    // The grid's editors point into the groups' rows: they go first.
    delete m_pGrid;
}

void CXMPanelInfoDlg::OnPropertyChanged(CMFCPropertyGridProperty& row)
{
    for (const auto& group : m_groups)
        if (group->FindRow(row.GetData())) {
            group->ApplyProperty(row);
            break;
        }
    m_prefs.Save();
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
}

int CXMPanelInfoDlg::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_WIND_ALTITUDE_CHANGED || code == NOTIFY_CHART_OPTIONS_CHANGED ||
        code == NOTIFY_MAP_SETTINGS_CHANGED) {
        for (const auto& group : m_groups)
            group->LoadValues();
        m_pGrid->RefreshAll();
    }
    return 0;
}
