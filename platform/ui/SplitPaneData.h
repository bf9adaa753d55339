#pragma once
// What every pane of a split window keeps, window pane or dialog pane alike:
// the trip and the pending DUATS commands its split window hands it.

class CEntireRouteList;
class CPendingList;

class CSplitPaneData {
public:
    virtual ~CSplitPaneData() = default;

    // Overrides call the base first.
    virtual void SetRouteData(CEntireRouteList* route, CPendingList* pending);

    CEntireRouteList* GetRoute() const { return m_pRoute; }
    CPendingList* GetPendingList() const { return m_pPendingList; }

private:
    CEntireRouteList* m_pRoute = nullptr;
    CPendingList* m_pPendingList = nullptr;
};
