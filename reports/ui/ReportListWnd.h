#pragma once
// The reports tab's list side: the reports of the documents folder's
// "Reports" folder, newest first, the buttons that make a new report of the
// current trip (flight plan, flight log, trip kit, weight and balance), and
// Delete and Delete All. Making or selecting a report shows it in the
// tab's viewer through the application's event 147; deleting first lets the
// viewer go of the file and removes it 5 seconds later.

#include "RootTime.h"
#include "WindowTimers.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class CEntireRouteList;
class CPilot;
class CWaypoint;
class QListWidget;
class QPushButton;

class CReportListWnd : public QWidget {
public:
    enum {
        kFlightPlanId = 1067,
        kFlightLogId = 1168,
        kTripKitId = 1167,
        kWeightBalanceId = 1093,
        kDeleteId = 1115,
        kDeleteAllId = 1258,
        kListId = 1371,
    };
    static constexpr UINT kDeleteTimer = 1006;
    static constexpr UINT kDeleteDelayMs = 5000;
    static constexpr const char* kDeleteAllQuestion = "Are you sure you want to delete all your reports?";
    static constexpr const char* kNotDeleted =
        "Some of these files could not be deleted.\n\nAdobe Acrobat (Reader) product has them locked and will "
        "require either a complete exit of the Adobe Acrobat (Reader) or system restart to have the Adobe "
        "product release them.";

    // documentsFolder ends with a separator; the clock names new reports.
    explicit CReportListWnd(std::string documentsFolder, QWidget* parent = nullptr,
                            ClockSource clock = SystemClockNow);
    ~CReportListWnd() override;

    void SetTrip(CEntireRouteList* trip);
    // The route changes (21, 73) update the buttons.
    int OnAppNotify(int code, void* data);

    void OnFlightPlan();
    void OnFlightLog();
    void OnTripKit();
    void OnWeightBalance();
    void OnSelectReport();
    void OnDelete();
    void OnDeleteAll();
    void OnTimer(UINT id);

    void RefreshList();
    void UpdateButtons();

    const std::string& GetCurrentReportPath() const { return m_strCurrentReport; }
    const std::vector<std::string>& GetFileNames() const { return m_fileNames; }
    QListWidget* GetList() const { return m_pList; }
    QPushButton* GetButton(int id) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string ReportsFolder() const;
    // Writes a report with the writer, then lists and shows it; a file that
    // cannot be written is told to the pilot.
    template <class Write>
    void MakeReport(Write write);
    void ShowReport(const std::string* path);
    void LayoutControls();
    static const CPilot& CurrentPilot();

    std::string m_strDocumentsFolder;
    ClockSource m_clock;
    CEntireRouteList* m_pTrip = nullptr;
    std::string m_strCurrentReport;
    std::vector<std::string> m_fileNames;
    std::vector<std::string> m_pendingDeletions;
    // The trip kit's airports for the plates, rebuilt from the trip each time.
    std::vector<std::unique_ptr<CWaypoint>> m_airports;
    QListWidget* m_pList;
    std::vector<QPushButton*> m_buttons;
    CWindowTimers m_timers;
};
