/*
 * Builds the settings groups for the running edition, restores which of them were expanded and
 * hands them to the grid. An edit reaches the grid's change listener, which passes it to the first
 * group that finds the row's id, so OK has only the expanded state left to save. The page owns the
 * groups while the grid works on plain pointers to them, which fixes the order of destruction.
 */
#include "PrefsPropertiesDlg.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "DeviceSource.h"
#include "Edition.h"
#include "MovingMapPrefs.h"
#include "PrefsDlg.h"
#include "PropSheetPrefs.h"
#include "PropertyGridCtrl.h"
#include "PropertySheetAppearance.h"
#include "PropertySheetDUATSSetup.h"
#include "PropertySheetDUATSWeather.h"
#include "PropertySheetMETARMinimums.h"
#include "PropertySheetMovingMap.h"
#include "PropertySheetXMLinkConfig.h"
#include "PropertySheetXMWeather.h"

#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace {

// A machine without dial-out devices.
class CNoModems : public IDeviceSource {
public:
    int GetDeviceCount() const override { return 0; }
    std::string GetDeviceName(int) const override { return {}; }
};

// Backslashes become slashes so that the test also works where only a slash separates folders.
// With the error_code overload, a missing or unreadable path gives false instead of an exception.
bool IsFolder(const std::string& path)
{
    std::string native = path;
    std::replace(native.begin(), native.end(), '\\', '/');
    std::error_code error;
    return std::filesystem::is_directory(native, error);
}

// Which preference flag keeps each group's expanded state.
struct SExpandFlag {
    unsigned groupId;
    int (CPropSheetPrefs::*get)() const;
    void (CPropSheetPrefs::*set)(int);
};
// Restoring and saving both walk this table, so a group without an entry does not keep its
// expanded state. An entry for a group that this edition does not build matches no row and is
// passed over.
const SExpandFlag kExpandFlags[] = {
    {CPropertySheetAppearance::kId, &CPropSheetPrefs::GetAppearanceSheet, &CPropSheetPrefs::SetAppearanceSheet},
    {CPropertySheetDUATSWeather::kId, &CPropSheetPrefs::GetDUATSWeatherSheet, &CPropSheetPrefs::SetDUATSWeatherSheet},
    {CPropertySheetMETARMinimums::kId, &CPropSheetPrefs::GetMETARMinimumsSheet,
     &CPropSheetPrefs::SetMETARMinimumsSheet},
    {CPropertySheetMETARMinimums::kLifrGroup, &CPropSheetPrefs::GetMETARMinLIFRSheet,
     &CPropSheetPrefs::SetMETARMinLIFRSheet},
    {CPropertySheetMETARMinimums::kIfrGroup, &CPropSheetPrefs::GetMETARMinIFRSheet,
     &CPropSheetPrefs::SetMETARMinIFRSheet},
    {CPropertySheetMETARMinimums::kMvfrGroup, &CPropSheetPrefs::GetMETARMinMVFRSheet,
     &CPropSheetPrefs::SetMETARMinMVFRSheet},
    {CPropertySheetXMWeather::kId, &CPropSheetPrefs::GetXMWeatherSheet, &CPropSheetPrefs::SetXMWeatherSheet},
    {CPropertySheetXMLinkConfig::kId, &CPropSheetPrefs::GetXMLinkConfigSheet, &CPropSheetPrefs::SetXMLinkConfigSheet},
    {CPropertySheetDUATSSetup::kId, &CPropSheetPrefs::GetDUATSSetupSheet, &CPropSheetPrefs::SetDUATSSetupSheet},
    {CPropertySheetMovingMap::kId, &CPropSheetPrefs::GetMovingMapSheet, &CPropSheetPrefs::SetMovingMapSheet},
};

// The group itself or its sub-group of the id; null when it has neither.
CMFCPropertyGridProperty* GroupRow(const CPropertySheetGroup& group, unsigned id)
{
    // The cast gives both branches the same pointer type. Writing through the result is allowed
    // because the page creates its groups as non-const objects.
    return group.GetData() == id ? const_cast<CPropertySheetGroup*>(&group) : group.FindRow(id);
}

} // namespace

// The page keeps prefs by reference, so it must outlive the page. Null folders count as not
// portable, and null modems as a machine without dial-out devices.
CPrefsPropertiesDlg::CPrefsPropertiesDlg(CAllPrefs& prefs, const SPrefsServices& services, QWidget* parent)
    : CPrefsPage(parent), m_prefs(prefs), m_pGrid(new CPropertyGridCtrl(this)),
      m_bMovingMapShown(services.edition == EDITION_MAPCRATE_PRO)
{
    // Static, so that the reference given to the DUATS setup group stays valid after the
    // constructor returns.
    static const CNoModems kNoModems;
    const bool portable = services.folders && services.folders->IsPortable();
    const bool professional = services.edition == EDITION_MAPCRATE_PRO;
    // The groups appear in the grid in the order in which they are added here.
    m_groups.push_back(std::make_unique<CPropertySheetAppearance>(prefs, m_prompt, portable));
    m_groups.push_back(std::make_unique<CPropertySheetDUATSWeather>(prefs, m_prompt));
    m_groups.push_back(std::make_unique<CPropertySheetMETARMinimums>(prefs, m_prompt));
    if (professional) {
        m_groups.push_back(std::make_unique<CPropertySheetXMWeather>(prefs, m_prompt));
        m_groups.push_back(std::make_unique<CPropertySheetXMLinkConfig>(prefs, m_prompt, IsFolder));
    }
    m_groups.push_back(std::make_unique<CPropertySheetDUATSSetup>(prefs, m_prompt,
                                                                  services.modems ? *services.modems : kNoModems));
    if (m_bMovingMapShown)
        m_groups.push_back(std::make_unique<CPropertySheetMovingMap>(prefs, m_prompt));

    const CPropSheetPrefs& expanded = *prefs.GetPropSheetPrefs();
    for (const auto& group : m_groups) {
        // The flags must be on the rows before AddProperty, because the grid reads IsExpanded
        // while it builds the items. Expanding a row afterwards would not open its item.
        for (const SExpandFlag& flag : kExpandFlags)
            if (CMFCPropertyGridProperty* row = GroupRow(*group, flag.groupId))
                row->Expand((expanded.*flag.get)() != 0);
        m_pGrid->AddProperty(group.get());
    }
    // The search goes by id and stops at the first group that knows it, so a row's id must be
    // unique across all groups.
    m_pGrid->SetChangeListener([this](CMFCPropertyGridProperty& row) {
        for (const auto& group : m_groups)
            if (group->FindRow(row.GetData())) {
                group->ApplyProperty(row);
                return;
            }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pGrid);
}

// Left alone, the grid would be deleted as a child by the QWidget base destructor, after m_groups
// is gone. Deleting it here also takes it off the child list, so it is not deleted twice.
CPrefsPropertiesDlg::~CPrefsPropertiesDlg()
{
    // The grid's editors point into the groups' rows: they go first.
    delete m_pGrid;
}

bool CPrefsPropertiesDlg::ApplyValues()
{
    SaveExpandState();
    return true;
}

// The rows' flags are current at this point, because the grid writes each expand and collapse into
// the row as it happens.
void CPrefsPropertiesDlg::SaveExpandState()
{
    CPropSheetPrefs& expanded = *m_prefs.GetPropSheetPrefs();
    for (const auto& group : m_groups)
        for (const SExpandFlag& flag : kExpandFlags)
            if (const CMFCPropertyGridProperty* row = GroupRow(*group, flag.groupId))
                (expanded.*flag.set)(row->IsExpanded() ? 1 : 0);
}

void CPrefsPropertiesDlg::ResetToDefaults()
{
    for (const auto& group : m_groups)
        group->RestoreDefaults();
    // The moving map's settings go back too where this edition does not show them.
    if (!m_bMovingMapShown)
        m_prefs.GetMovingMapPrefs()->SetDefaults();
    // The grid does not watch the rows for changes, so its editors show the restored values only
    // after this call.
    m_pGrid->RefreshAll();
}
