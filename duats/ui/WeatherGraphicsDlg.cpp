/*
 * Shows a request's chart catalogue as a list of rows to select, with a box for loops.
 * OnInitDialog makes one row for each chart, in catalogue order, and OnOK writes the selection
 * back by the same index, so the rows must not be sorted or removed in between.
 */
#include "WeatherGraphicsDlg.h"

#include "DWeatherGraphics.h"
#include "SelectAllButtons.h"
#include "SelectedWeatherBox.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

CDuatsWeatherGraphicsDlg::CDuatsWeatherGraphicsDlg(QWidget* parent)
    : CDialog(kTemplateId, "Weather Graphics", parent), m_pCharts(new CSelectedWeatherBox(CSelectedWeatherBox::kChartColumns, this)),
      m_pLoop(new QCheckBox(QStringLiteral("Loop"), this))
{
    SetControlId(m_pCharts, kChartListId);
    SetControlId(m_pLoop, kLoopId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCharts);
    QHBoxLayout* buttons = MakeSelectAllButtons(m_pCharts, this);
    buttons->addWidget(m_pLoop);
    layout->addLayout(buttons);
    layout->addWidget(MakeOkCancelRow());
    resize(420, 360);
}

void CDuatsWeatherGraphicsDlg::OnInitDialog()
{
    if (!m_pRequest || !m_pRequest->GetCharts())
        return;
    const CWeatherFileList& charts = *m_pRequest->GetCharts();
    bool loopCharts = false;
    m_pCharts->clear();
    for (int index = 0; index < charts.GetSize(); ++index) {
        const CWeatherFile* chart = charts.GetChart(index);
        m_pCharts->AddRow(chart->GetTitle(), chart->GetCode(), chart->IsSelected());
        // rfind from position 0 matches only at the start of the code; one such chart is enough to
        // show the box.
        loopCharts = loopCharts || chart->GetCode().rfind("xnx", 0) == 0;
    }
    // A hidden box keeps the request's choice through OK.
    m_pLoop->setVisible(loopCharts);
    m_pLoop->setChecked(m_pRequest->GetLoop());
}

void CDuatsWeatherGraphicsDlg::OnOK()
{
    if (m_pRequest && m_pRequest->GetCharts()) {
        const CWeatherFileList& charts = *m_pRequest->GetCharts();
        // The second bound covers a list with fewer rows than the catalogue; charts without a row
        // keep their selection.
        for (int index = 0; index < charts.GetSize() && index < m_pCharts->count(); ++index)
            charts.GetChart(index)->SetSelected(m_pCharts->item(index)->isSelected());
        m_pRequest->SetLoop(m_pLoop->isChecked());
    }
    EndDialog(IDOK);
}
