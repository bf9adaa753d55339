#pragma once
// A request for, and the answer of, a list of things shown on a map: the
// kind of list wanted and the list itself. The in-flight information window
// shows the selection one of these carries.
//
// This block owns only a nested block list (type 8); any other payload stays
// whoever lent it. CInfoListBlock owns every payload.

#include "ChartRect.h"
#include "CoreObject.h"

class CRootInfoListBlock : public CCoreObject {
public:
    // Payload types.
    static constexpr int kNone = -1;
    static constexpr int kWaypoints = 2;      // CWaypointInflightList
    static constexpr int kMetars = 3;         // sorted METAR reports
    static constexpr int kTafs = 4;           // CXMSortedTAFList
    static constexpr int kCityForecasts = 7;  // sorted city forecasts
    static constexpr int kBlockList = 8;      // CCoreList of further blocks

    CRootInfoListBlock() = default;
    // The payload is not freed here: FreePayload first where it is owned.
    ~CRootInfoListBlock() override = default;
    CRootInfoListBlock(const CRootInfoListBlock&) = delete;
    CRootInfoListBlock& operator=(const CRootInfoListBlock&) = delete;

    // A block list goes with all its blocks; any other payload is only
    // forgotten. The type stays.
    virtual void FreePayload();

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    CObject* GetPayload() const { return m_pPayload; }
    void SetPayload(CObject* payload) { m_pPayload = payload; }
    const CChartRect& GetArea() const { return m_area; }
    void SetArea(const CChartRect& area) { m_area = area; }

protected:
    int m_type = kNone;
    CObject* m_pPayload = nullptr;
    CChartRect m_area{0, 0, 0, 0};
};
