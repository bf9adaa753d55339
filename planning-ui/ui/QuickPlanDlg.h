#pragma once
// The quick plan at the top of the chart tab's left column: a departure, a
// destination and a routing type, and "Plan It" replaces the trip with one
// leg between them. Its points follow the trip on every redraw.

#include "AppNotifyReceiver.h"
#include "Dialog.h"
#include "PilotChoice.h"

#include <memory>

class CAircraftList;
class CEntireRouteList;
class CShortenedLabel;
class CWaypoint;
class QComboBox;
class QLineEdit;
class QPushButton;

class CQuickPlanDlg : public CDialog, public CAppNotifyReceiver {
public:
    static constexpr UINT kTemplateId = 236;
    static constexpr int kPlanItId = 1001;
    static constexpr int kDepartureId = 1002;
    static constexpr int kDestinationId = 1003;
    static constexpr int kRoutingTypeId = 1004;
    static constexpr int kPropertiesId = 1112;
    static constexpr int kDepartureNameId = 1367;
    static constexpr int kDestinationNameId = 1369;
    static constexpr const char* kReplaceRoute = "Do you wish to replace your current route?";

    explicit CQuickPlanDlg(QWidget* parent);
    ~CQuickPlanDlg() override;

    void SetTrip(CEntireRouteList* trip);
    // The pilots and aircraft "Properties" offers; the application's unless set.
    void SetSources(const SPilotChoice& pilots, CAircraftList* aircraft);

    // 21 brings back "Direct"; a redraw takes the points from the trip.
    int OnAppNotify(int code, void* data) override;

    void ResetFromTrip();
    void UpdateControls();
    // Replaces the trip with one leg between the two points; refused with a
    // message while either is missing.
    void OnPlanIt();
    void OnProperties();

    const CWaypoint* GetDeparture() const { return m_pDeparture.get(); }
    const CWaypoint* GetDestination() const { return m_pDestination.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A page of the main window: Escape leaves it alone.
    void OnCancel() override {}
    void OnOK() override {}

private:
    struct SEndpoint {
        QLineEdit* edit;
        CShortenedLabel* name;
        std::unique_ptr<CWaypoint>& point;
        const char* identKey;
        const char* recordKey;
        bool edited = false;
    };
    void OnEditLeft(SEndpoint& endpoint);
    void ShowEndpoint(const SEndpoint& endpoint);

    CEntireRouteList* m_pTrip = nullptr;
    SPilotChoice m_pilots;
    CAircraftList* m_pAircraft;
    std::unique_ptr<CWaypoint> m_pDeparture;
    std::unique_ptr<CWaypoint> m_pDestination;
    QComboBox* m_pRoutingType;
    QPushButton* m_pPlanIt;
    SEndpoint m_departure;
    SEndpoint m_destination;
};
