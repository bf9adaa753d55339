#pragma once
// A pilot report inside the in-flight map's view: its position and the
// report of the current PIREP or AIREP product it stands for. The report is
// borrowed: the wrapper must not outlive the product.

#include "ChartPoint.h"
#include "CoreObject.h"

class CPirepReportXM : public CCoreObject {
public:
    CPirepReportXM(const CChartPoint& position, const CCoreObject* report)
        : m_position(position), m_pReport(report)
    {
    }

    const CChartPoint& GetPosition() const { return m_position; }
    // A CPIREPReport or a CAIREPReport.
    const CCoreObject* GetReport() const { return m_pReport; }

private:
    CChartPoint m_position;
    const CCoreObject* m_pReport;
};
