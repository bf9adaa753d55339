#pragma once
// "Weight & Balance": the pilot enters what each loading station of the
// aircraft holds and sees each station's moment, the totals, the centre of
// gravity and both the loaded and the zero-fuel point on the CG envelope.
// The weights change the profile as they are typed; Cancel puts back the
// weights it had when the dialog opened. A loading over gross or outside the
// envelope is said under the grid and again on OK.

#include "Dialog.h"

#include <vector>

class CAircraft;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

class CWeightBalanceDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 270;
    static constexpr int kGridId = 2001;
    static constexpr int kLimitsId = 2002;
    static constexpr int kChartSize = 300;

    explicit CWeightBalanceDlg(QWidget* parent = nullptr);

    // The profile (not owned), before DoModal.
    void SetAircraft(CAircraft* profile) { m_pAircraft = profile; }

    void Recalculate();
    QTableWidget* GetGrid() const { return m_pGrid; }
    const QLabel* GetChart() const { return m_pChart; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void BuildGrid();
    void SetCell(int row, int column, const QString& text);
    void OnEndLabelEdit(QTableWidgetItem* cell);

    CAircraft* m_pAircraft = nullptr;
    std::vector<double> m_openingWeights;
    QTableWidget* m_pGrid;
    QLabel* m_pChart;
    QLabel* m_pLimits;
};
