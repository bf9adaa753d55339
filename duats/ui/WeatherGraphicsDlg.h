#pragma once
// "Weather Graphics": the charts of one region's catalogue that a weather
// graphics request downloads, and whether loop charts come with their older
// frames ("Loop", shown only when the catalogue has loop charts). The list's
// ticks are the working copy until OK.

#include "Dialog.h"

class CDWeatherGraphics;
class QCheckBox;
class CSelectedWeatherBox;

class CDuatsWeatherGraphicsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 155;
    static constexpr int kChartListId = 1013;
    static constexpr int kSelectAllId = 1088;
    static constexpr int kClearAllId = 1089;
    static constexpr int kLoopId = 1114;

    explicit CDuatsWeatherGraphicsDlg(QWidget* parent = nullptr);

    // The request to edit, not owned; set before DoModal.
    void SetRequest(CDWeatherGraphics* request) { m_pRequest = request; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CDWeatherGraphics* m_pRequest = nullptr;
    CSelectedWeatherBox* m_pCharts;
    QCheckBox* m_pLoop;
};
