#pragma once
// One pilot report of the PIREP product: its line, whether it is urgent, and
// the position coded after its "=" when there is one.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <string>

class CPIREPReport : public CCoreObject {
public:
    explicit CPIREPReport(const std::string& line);

    // 0/0 when the line gives no position.
    const CChartPoint& GetPosition() const { return m_position; }
    const std::string& GetText() const { return m_text; }
    bool IsUrgent() const { return m_urgent; }

private:
    void ReadPosition();

    CChartPoint m_position;
    std::string m_text;
    bool m_urgent = false;
};
