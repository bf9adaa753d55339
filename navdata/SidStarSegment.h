#pragma once
// One fix of a SID or STAR: its name and position.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <string>

class CSidStarSegment : public CCoreObject {
public:
    CSidStarSegment(std::string name, const CChartPoint& position)
        : m_strName(std::move(name))
        , m_position(position)
    {
    }

    const std::string& GetName() const { return m_strName; }
    const CChartPoint& GetPosition() const { return m_position; }

private:
    std::string m_strName;
    CChartPoint m_position;
};
