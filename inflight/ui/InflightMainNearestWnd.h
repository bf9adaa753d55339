#pragma once
// The nearest window: the nearest list with its map under "Nearest", the
// identifier search under "Find", and "Direct To", "Go IPs" and "Info".

#include "TabbedPointWnd.h"

class CDirectToWnd;
class CInflightNearestWnd;

class CInflightMainNearestWnd : public CTabbedPointWnd {
public:
    explicit CInflightMainNearestWnd(QWidget* parent);
    ~CInflightMainNearestWnd() override;

    // To the nearest window only: the search hears nothing from here.
    void OnAppNotify(int code, void* data) override;
    std::unique_ptr<CWaypoint> GetSelection() const override;

    CInflightNearestWnd* GetNearest() const { return m_pNearest; }
    CDirectToWnd* GetSearch() const { return m_pSearch; }

private:
    CInflightNearestWnd* m_pNearest;
    CDirectToWnd* m_pSearch;
};
