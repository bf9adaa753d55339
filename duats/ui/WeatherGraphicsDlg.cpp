#include "WeatherGraphicsDlg.h"

#include "DWeatherGraphics.h"
#include "QtText.h"
#include "WeatherFile.h"
#include "WeatherFileList.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CDuatsWeatherGraphicsDlg::CDuatsWeatherGraphicsDlg(QWidget* parent)
    : CDialog(kTemplateId, "Weather Graphics", parent), m_pCharts(new QListWidget(this)),
      m_pLoop(new QCheckBox(QStringLiteral("Loop"), this))
{
    m_pCharts->setSelectionMode(QAbstractItemView::MultiSelection);
    SetControlId(m_pCharts, kChartListId);
    SetControlId(m_pLoop, kLoopId);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCharts);
    auto* buttons = new QHBoxLayout;
    for (const auto& [id, text, select] : {std::tuple{kSelectAllId, "Select All", true},
                                           std::tuple{kClearAllId, "Clear All", false}}) {
        auto* button = new QPushButton(QString::fromLatin1(text), this);
        SetControlId(button, id);
        connect(button, &QPushButton::clicked, this, [this, select = select] {
            for (int row = 0; row < m_pCharts->count(); ++row)
                m_pCharts->item(row)->setSelected(select);
        });
        buttons->addWidget(button);
    }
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
        auto* item = new QListWidgetItem(ToQString(chart->GetTitle() + "    " + chart->GetCode()), m_pCharts);
        item->setSelected(chart->IsSelected());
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
        for (int index = 0; index < charts.GetSize() && index < m_pCharts->count(); ++index)
            charts.GetChart(index)->SetSelected(m_pCharts->item(index)->isSelected());
        m_pRequest->SetLoop(m_pLoop->isChecked());
    }
    EndDialog(IDOK);
}
