#pragma once
// One aircraft report of the AIREP product: its line and the position in its
// third (or fourth) field, as "4530N12015W" or "4530N 12015W".

#include "ChartPoint.h"
#include "CoreObject.h"

#include <string>

class CAIREPReport : public CCoreObject {
public:
    explicit CAIREPReport(const std::string& line);

    // 0/0 when the line gives no position.
    const CChartPoint& GetPosition() const { return m_position; }
    const std::string& GetText() const { return m_text; }

private:
    void ReadPosition();

    CChartPoint m_position;
    std::string m_text;
};
