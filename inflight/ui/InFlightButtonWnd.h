#pragma once
// The soft-key bar along the right (or bottom) edge of the in-flight window:
// Page, NRST/Find, Drct To, Charts, IP, Menu, In and Out, and the Hide Bar
// key that folds the bar into a Show Bar key. It also keeps the soft-key
// state the current page and tile fill in on every page change.

#include "InflightButtonStatus.h"

#include <QWidget>

class CButtonEx;
class CInFlightWnd;

class CInFlightButtonWnd : public QWidget {
public:
    static constexpr int kControlId = 3000;
    enum Key {
        kPage = 5011,
        kNearest = 5012,
        kDirectTo = 5013,
        kPlates = 5015,
        kCharts = 5016,
        kMenu = 5018,
        kShowBar = 5019,
        kHideBar = 5020,
        kZoomIn = 5021,
        kZoomOut = 5022,
    };

    explicit CInFlightButtonWnd(CInFlightWnd* owner);
    ~CInFlightButtonWnd() override;

    void OnAppNotify(int code, void* data);
    void UpdateVisibility();
    void HighlightPageKey(int page);
    bool IsBarHidden() const { return m_barHidden; }
    CInflightButtonStatus& GetButtonState() { return m_state; }
    CButtonEx* GetKeys() const { return m_pKeys; }
    // Presses a key as a tap on it does.
    void OnKey(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CInFlightWnd* m_pOwner;
    int m_keySize = 0;
    CButtonEx* m_pKeys;
    bool m_barHidden = false;
    CButtonEx* m_pShowBar;
    CButtonEx* m_pHideBar;
    CInflightButtonStatus m_state;
};
