#pragma once
// The route wizard's first page: the pilot, the aircraft, and the departure
// and destination typed with a list of the matching points under the edit
// being typed in. Leaving the list takes its first point.

#include "Dialog.h"
#include "PilotChoice.h"

#include <functional>
#include <memory>
#include <vector>

class CAircraft;
class CAircraftList;
class CEntireRouteList;
class CWaypoint;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

class CRouteWizardPlanWnd : public CDialog {
public:
    static constexpr UINT kTemplateId = 280;
    static constexpr int kPilotId = 1158;
    static constexpr int kAircraftId = 1398;
    static constexpr int kDepartureId = 1002;
    static constexpr int kDestinationId = 1003;
    static constexpr int kDepartureNameId = 1367;
    static constexpr int kDestinationNameId = 1369;
    static constexpr int kCandidatesId = 1521;
    static constexpr int kChoiceDelayMs = 50;
    enum EMode { kNoList = 0, kDepartureList = 1, kDestinationList = 2 };

    // Tells the wizard whether "Next >>" may be pressed; moveFocus asks for
    // the focus to go there as well.
    using NextSwitch = std::function<void(bool enable, bool moveFocus)>;

    CRouteWizardPlanWnd(CEntireRouteList& trip, const SPilotChoice& pilots, CAircraftList* aircraft,
                        QWidget* parent);
    ~CRouteWizardPlanWnd() override;

    // The endpoints the page starts with (copied; either may be null).
    void SetEndpoints(const CWaypoint* departure, const CWaypoint* destination);
    void SetNextSwitch(NextSwitch next) { m_next = std::move(next); }

    CAircraft* GetSelectedAircraft() const;
    const CWaypoint* GetDeparture() const { return m_departure.point.get(); }
    const CWaypoint* GetDestination() const { return m_destination.point.get(); }
    EMode GetMode() const { return m_mode; }

    // The shown list goes without its first point being taken.
    void CloseCandidates();
    // The shown list's first point becomes the endpoint it was shown for.
    void CommitCandidates();

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct SEndpoint {
        QLineEdit* edit = nullptr;
        QLabel* name = nullptr;
        EMode mode = kNoList;
        std::unique_ptr<CWaypoint> point;
        std::vector<std::unique_ptr<CWaypoint>> candidates;
    };

    void FillPilots();
    void FillAircraft();
    void OnPilotChanged(int index);
    void OnTyped(SEndpoint& endpoint);
    void OnCandidateChosen(int row);
    void UpdateEndpoints();
    void CheckNext();
    SEndpoint* ListedEndpoint();
    // The point becomes the listed endpoint; the list closes.
    void TakeListed(const CWaypoint* point);
    static void FindCandidates(SEndpoint& endpoint);

    CEntireRouteList& m_trip;
    SPilotChoice m_pilots;
    CAircraftList* m_pAircraftList;
    NextSwitch m_next;
    QComboBox* m_pPilot;
    QComboBox* m_pAircraft;
    QListWidget* m_pCandidates;
    QTimer* m_pChoiceTimer;
    SEndpoint m_departure;
    SEndpoint m_destination;
    EMode m_mode = kNoList;
};
