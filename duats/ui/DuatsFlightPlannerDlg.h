#pragma once
// The online flight planner's dialog: where to fly, when, how to route and
// with which aircraft profile, the program's own or one stored with DUATS.
// Connect checks the fields in order; the first that fails names itself in a
// message box and takes the focus, and the request stays as it was.

#include "Dialog.h"

class CAircraft;
class CAircraftList;
class CDFlightPlanner;
class CEntireRouteList;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QRadioButton;

class CDuatsFlightPlannerDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 145;
    static constexpr int kDepartTimeId = 1052;
    static constexpr int kAltitudeId = 1047;
    static constexpr int kLocalProfileId = 1121;
    static constexpr int kOnlineProfileId = 1276;
    static constexpr int kAircraftListId = 1039;
    static constexpr int kAircraftListLabelId = 1273;
    static constexpr int kEditAircraftId = 1220;
    static constexpr int kProfileNumberId = 1174;
    static constexpr int kProfileNumberLabelId = 1274;
    static constexpr int kAircraftIdId = 1003;
    static constexpr int kAircraftIdLabelId = 1275;
    static constexpr int kDepartureId = 1044;
    static constexpr int kDestinationId = 1045;
    static constexpr int kRoutingId = 1050;
    static constexpr int kUserRouteId = 1051;
    static constexpr int kUserRouteLabelId = 1238;

    // The aircraft profiles to choose from (not owned); may be null.
    explicit CDuatsFlightPlannerDlg(const CAircraftList* aircraftList, QWidget* parent = nullptr);

    // The request to edit, not owned; set before DoModal.
    void SetRequest(CDFlightPlanner* request) { m_pRequest = request; }
    // The trip, not owned; may be null. When it flies the profile the pilot
    // edits from here, its log follows the new performance.
    void SetTrip(CEntireRouteList* trip) { m_pTrip = trip; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    QLineEdit* AddEdit(QFormLayout* form, int id, int labelId, const char* label);
    void FillAircraftList();
    void UpdateRouting();
    void UpdateProfile();
    void EditAircraft();
    bool OnlineProfileChosen() const;
    // The first field that fails its check: its message shown and its focus
    // taken. False when one failed.
    bool CheckFields();
    void StoreFields();

    const CAircraftList* m_pAircraftList;
    CDFlightPlanner* m_pRequest = nullptr;
    CEntireRouteList* m_pTrip = nullptr;
    // The profile chosen in the list; null when none is.
    const CAircraft* m_pAircraft = nullptr;
    QLineEdit* m_pDepartTime;
    QLineEdit* m_pAltitude;
    QRadioButton* m_pLocalProfile;
    QRadioButton* m_pOnlineProfile;
    QComboBox* m_pAircraftBox;
    QLineEdit* m_pProfileNumber;
    QLineEdit* m_pAircraftId;
    QLineEdit* m_pDeparture;
    QLineEdit* m_pDestination;
    QComboBox* m_pRouting;
    QLineEdit* m_pUserRoute;
};
