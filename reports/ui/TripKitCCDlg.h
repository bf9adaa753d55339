#pragma once
// The trip kit's choices: which pages each leg gets, the strip maps' scale,
// and the approach plates with their minimums pages, whose airports the
// "Select" button edits. A chart series that is not installed cannot be
// ticked. OK keeps the choices in the profile for the next trip kit.

#include "Dialog.h"
#include "TripKit.h"
#include "TripKitChoices.h"

#include <memory>
#include <vector>

class CEntireRouteList;
class CRegistryProfile;
class CWaypoint;
class QCheckBox;
class QComboBox;
class QPushButton;

class CTripKitCCDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 221;
    enum {
        kFAAFormId = 1205,
        kFlightLogId = 1168,
        kOverviewId = 1207,
        kStripMapsId = 1208,
        kStripScaleId = 1209,
        kApproachId = 1241,
        kSectionalId = 1242,
        kWACId = 1286,
        kLowEnrouteId = 1287,
        kHighEnrouteId = 1288,
        kTACId = 1289,
        kTakeOffId = 1291,
        kAlternateId = 1292,
        kRadarId = 1293,
        kSelectId = 1093,
    };

    // The profile keeps the choices (null: defaults, nothing kept); the
    // sources tell which plates and charts are installed.
    CTripKitCCDlg(CRegistryProfile* profile, STripKitSources sources, QWidget* parent = nullptr);

    // The airports whose plates print, edited in place by "Select".
    void SetAirportList(std::vector<std::unique_ptr<CWaypoint>>* airports) { m_pAirports = airports; }
    void SetTrip(const CEntireRouteList* trip) { m_pTrip = trip; }

    const STripKitChoices& GetChoices() const { return m_choices; }
    int GetStripScale() const { return m_choices.GetStripScale(); }
    QCheckBox* GetCheck(int id) const;

    void OnInitDialog() override;
    void OnOK() override;
    void UpdateControls();
    void OnSelectAirports();

private:
    void ReadChecks();
    bool HasPlateBooks() const;

    CRegistryProfile* m_pProfile;
    STripKitSources m_sources;
    std::vector<std::unique_ptr<CWaypoint>>* m_pAirports = nullptr;
    const CEntireRouteList* m_pTrip = nullptr;
    STripKitChoices m_choices;
    QComboBox* m_pStripScale;
    QPushButton* m_pSelect;
};
