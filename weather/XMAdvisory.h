#pragma once
// One AIRMET or SIGMET of a satellite-weather advisory product: its display
// text and the polygon of its area. The record's ".plotinfo" section gives
// the polygon: after the line that follows ".plotinfo", every line up to "}"
// that reads as a position ("dd:mm:ss N ddd:mm:ss W", with a leading blank)
// is a corner. Lines that hold any letter of the advisory's kind word past
// their first character are headings, not positions.

#include "CoreList.h"
#include "CoreObject.h"

#include <string>
#include <string_view>

class CChartPoint;

class CXMAdvisory : public CCoreObject {
public:
    ~CXMAdvisory() override;
    CXMAdvisory(const CXMAdvisory&) = delete;
    CXMAdvisory& operator=(const CXMAdvisory&) = delete;

    // Every line of the record (but the one after ".plotinfo"), each ended by "\r\n".
    const std::string& GetText() const { return m_text; }
    // The corners in record order; empty without a ".plotinfo" section.
    int GetPointCount() const { return m_area.GetSize(); }
    const CChartPoint& GetPoint(int index) const;

protected:
    CXMAdvisory(const std::string& record, std::string_view kindWord);

private:
    void ReadAreaLine(const std::string& line, std::string_view kindWord);

    std::string m_text;
    CCoreList m_area;
};
