#pragma once
// The identifier search as the point picker of a route edit, laid over the
// route list with "Goto" and "Cancel": Goto hands the chosen point on as the
// edited point, Cancel leaves the edit; either way the edit ends (649).

#include <QWidget>

class CButtonEx;
class CDirectToWnd;
class CWaypoint;

class CPointPickerWnd : public QWidget {
public:
    static constexpr int kGotoId = 5201;
    static constexpr int kCancelId = 5204;

    // Searches for the point's identifier at once.
    CPointPickerWnd(QWidget* parent, const CWaypoint& point);

    CDirectToWnd* GetSearch() const { return m_pSearch; }
    CButtonEx* GetGoto() const { return m_pGoto; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CDirectToWnd* m_pSearch;
    CButtonEx* m_pGoto;
    CButtonEx* m_pCancel;
};
