#pragma once
// "Session Complete": shown when a DUATS session has ended. Its answer is the
// tab the pilot wants next: 1 the text briefing, 0 the planning chart, 20 to
// stay (Close), 2 on Escape.

#include "Dialog.h"

class CSessionCompleteDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 201;
    static constexpr int kPlanningChartId = 1067;
    static constexpr int kPlanningNoteId = 1018;
    static constexpr int kDuatsNoteId = 1278;
    static constexpr int kCloseId = 1477;
    static constexpr int kPlanningChartResult = 0;
    static constexpr int kTextBriefingResult = 1;
    static constexpr int kCloseResult = 20;

    explicit CSessionCompleteDlg(QWidget* parent = nullptr);

    // With 1 (the default) the planning-chart choice is hidden.
    void SetHidePlanning(int hide) { m_nHidePlanning = hide; }
    // A session that saved no briefing (a registration, say) offers none.
    void SetHasBriefing(bool has) { m_bHasBriefing = has; }

protected:
    void OnInitDialog() override;

private:
    void AddButton(int id, const char* text, int result);

    int m_nHidePlanning = 1;
    bool m_bHasBriefing = true;
};
