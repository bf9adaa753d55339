#pragma once
// "Approaches": the airports whose plates the trip kit prints. The pilot
// types an identifier or name and adds the airport it finds, choosing among
// the matches when there are several, or removes the selected airport.

#include "Dialog.h"

#include <functional>
#include <memory>
#include <vector>

class CAirportListBase;
class CWaypoint;
class QLineEdit;
class QListWidget;
class QPushButton;

class CTripKitApproachDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 222;
    enum { kIdentId = 1002, kAddId = 1006, kRemoveId = 1010, kListId = 1101 };
    static constexpr const char* kTooShort = "Please enter at least 2 letters.";
    static constexpr const char* kNotFound = "No waypoint found";

    // The position of the chosen candidate, -1 when the pilot chose none.
    using CandidateChooser = std::function<int(const std::vector<std::unique_ptr<CWaypoint>>& candidates)>;

    explicit CTripKitApproachDlg(QWidget* parent = nullptr);

    void SetAirportList(std::vector<std::unique_ptr<CWaypoint>>* airports) { m_pAirports = airports; }
    // Where airports are looked up; the installed airport list unless set.
    void SetAirportSource(const CAirportListBase* airports) { m_pAirportSource = airports; }
    // Who picks one of several matches; the waypoint choice dialog unless set.
    void SetCandidateChooser(CandidateChooser chooser) { m_chooser = std::move(chooser); }

    QListWidget* GetList() const { return m_pList; }
    QLineEdit* GetIdentEdit() const { return m_pIdent; }

    void OnInitDialog() override;
    void OnAdd();
    void OnRemove();
    void FillList();
    void UpdateRemove();

private:
    int ChooseCandidate(const std::vector<std::unique_ptr<CWaypoint>>& candidates);

    std::vector<std::unique_ptr<CWaypoint>>* m_pAirports = nullptr;
    const CAirportListBase* m_pAirportSource = nullptr;
    CandidateChooser m_chooser;
    QListWidget* m_pList;
    QLineEdit* m_pIdent;
    QPushButton* m_pRemove;
};
