#pragma once
// The stations of one winds-aloft forecast validity, in the order they were
// first met. The list owns its stations.

#include "CoreList.h"

#include <string>

class CChartPoint;
class CWinds;

class CWindsList : public CCoreList {
public:
    explicit CWindsList(const std::string& name = std::string()) : m_strName(name) {}
    ~CWindsList() override;
    CWindsList(const CWindsList&) = delete;
    CWindsList& operator=(const CWindsList&) = delete;

    // The station of exactly that text; a new one, located and appended,
    // when there is none.
    CWinds* FindOrAddStation(const std::string& station);
    // The station nearest the point by great-circle distance (the first of
    // equally near ones); null for an empty list.
    CWinds* FindNearest(const CChartPoint& point) const;
    CWinds* GetWinds(int index) const;

    // The forecast's validity line, which names the list.
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strName;
};
