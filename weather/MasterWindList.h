#pragma once
// The winds-aloft forecasts of one captured briefing: one CWindsList per
// validity, in the order their validity lines were first met. Every consumer
// of winds aloft reads the first forecast only.
//
// Like every CCoreList it does not delete its forecasts when destroyed; the
// owner deletes them first (SafeDeleteList).

#include "CoreList.h"
#include "Winds.h"
#include "WindsAloftSource.h"

#include <string>

class CChartPoint;
class CProcessDuats;
class CWindsList;

class CMasterWindList : public CCoreList, public IWindsAloftSource {
public:
    CMasterWindList() = default;

    // The forecast of that validity line; a new one, appended, when none is.
    CWindsList* FindOrAddList(const std::string& name);
    // Deletes the forecasts held, then decodes every "FD Winds Aloft" section
    // of the reply. Returns the reply's line count.
    int ParseDuatsReply(const CProcessDuats& reply);
    // The station of the first forecast nearest the point; null when there is
    // no forecast or it has no station. The navigation log of a trip asks
    // through the winds-aloft face.
    CWinds* FindNearestWinds(const CChartPoint& point) const override;
    CWindsList* GetList(int index) const;

private:
    // Reads one "DATA " table whose line is at i; returns the line after the
    // one that ended it.
    int ParseTable(const CProcessDuats& reply, int i);
};
