/*
 * Shows the map-layer preferences as groups of rows in one property grid. An edited row goes to
 * the group that owns it, then the preferences are saved and the change is announced;
 * announcements coming in reload the rows. The widget owns the groups while the grid holds plain
 * pointers to them, which fixes the order of building and destruction.
 */
#include "XMPanelInfoDlg.h"

#include "AllPrefs.h"
#include "IApplication.h"
#include "MapLayersTabPrefs.h"
#include "NotifyCodes.h"
#include "PropertyGridCtrl.h"
#include "PropertySheetAppearance.h"
#include "PropertySheetDUATSWeather.h"
#include "PropertySheetXMWeather.h"
#include "WinApp.h"

#include <QVBoxLayout>

namespace {

using SExpandFlag = CXMPanelInfoDlg::SExpandFlag;
// These constants live as long as the program, so each SGroup can hold a mere reference to its
// flag.
constexpr SExpandFlag kAppearanceFlag{&CMapLayersTabPrefs::GetAppearanceSheet, &CMapLayersTabPrefs::SetAppearanceSheet};
constexpr SExpandFlag kDuatsWeatherFlag{&CMapLayersTabPrefs::GetDUATSWeatherSheet,
                                        &CMapLayersTabPrefs::SetDUATSWeatherSheet};
constexpr SExpandFlag kXMWeatherFlag{&CMapLayersTabPrefs::GetXMWeatherSheet, &CMapLayersTabPrefs::SetXMWeatherSheet};

} // namespace

CXMPanelInfoDlg::CXMPanelInfoDlg(CAllPrefs& prefs, bool portable, bool satelliteWeather, QWidget* parent)
    : QWidget(parent), m_prefs(prefs), m_pGrid(new CPropertyGridCtrl(this))
{
    m_pGrid->setObjectName(QString::number(kGridId));
    AddGroup(std::make_unique<CPropertySheetAppearance>(prefs, m_prompt, portable), kAppearanceFlag);
    AddGroup(std::make_unique<CPropertySheetDUATSWeather>(prefs, m_prompt), kDuatsWeatherFlag);
    if (satelliteWeather)
        AddGroup(std::make_unique<CPropertySheetXMWeather>(prefs, m_prompt), kXMWeatherFlag);
    m_pGrid->SetChangeListener([this](CMFCPropertyGridProperty& row) { OnPropertyChanged(row); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
}

void CXMPanelInfoDlg::AddGroup(std::unique_ptr<CPropertySheetGroup> group, const SExpandFlag& flag)
{
    // Reads the stored state through the flag's member pointer; any value but 0 means expanded.
    group->Expand((m_prefs.GetMapLayersTabPrefs()->*flag.get)() != 0);
    // The grid gets the plain pointer before the move below, which leaves group null.
    m_pGrid->AddProperty(group.get());
    m_groups.push_back({std::move(group), flag});
}

CXMPanelInfoDlg::~CXMPanelInfoDlg()
{
    CMapLayersTabPrefs& expanded = *m_prefs.GetMapLayersTabPrefs();
    // The expanded states are written back here, not when a group is opened or closed, and must be
    // read while the groups still exist.
    for (const SGroup& group : m_groups)
        (expanded.*group.flag.set)(group.group->IsExpanded() ? 1 : 0);
    m_prefs.Save();
    // The grid's editors point into the groups' rows: they go first.
    delete m_pGrid;
}

void CXMPanelInfoDlg::OnPropertyChanged(CMFCPropertyGridProperty& row)
{
    // The first group that finds the row by its data applies it, and the search ends there.
    for (const SGroup& group : m_groups)
        if (group.group->FindRow(row.GetData())) {
            group.group->ApplyProperty(row);
            break;
        }
    // Saving comes before the announcement, so a failure message appears before the maps are told.
    SaveChange();
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
}

void CXMPanelInfoDlg::SaveChange()
{
    const bool saved = m_prefs.Save();
    // Every change saves: while the file stays unwritable the pilot hears it once.
    if (!saved && !m_saveFailing)
        AfxMessageBox("The map layer settings could not be written to\n" + m_prefs.GetPrefsPath() +
                          "\nThey stay in force until the program ends.",
                      MB_ICONWARNING);
    // Two failed saves in a row give one message; a successful save clears the flag, so a later
    // failure is reported again.
    m_saveFailing = !saved;
}

int CXMPanelInfoDlg::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_WIND_ALTITUDE_CHANGED || code == NOTIFY_CHART_OPTIONS_CHANGED ||
        code == NOTIFY_MAP_SETTINGS_CHANGED) {
        // The groups reload their values first, then the grid redraws from them.
        for (const SGroup& group : m_groups)
            group.group->LoadValues();
        m_pGrid->RefreshAll();
    }
    return 0;
}
