#pragma once
// The route profile window of the chart tab: the profile picture of the
// current trip, drawn again when the route, the weather or the TFRs change
// and every 14 seconds while a GPS receiver is active, with a tip naming the
// element under the pointer.

#include "DataFileFolders.h"

#include <QWidget>

#include <memory>

class CEntireRouteList;
class CProfileImage;
class QTimer;

class CProfileWnd : public QWidget {
public:
    static constexpr int kGpsTimerMs = 14000;

    explicit CProfileWnd(QWidget* parent);
    ~CProfileWnd() override;

    // The trip shown; null shows none.
    void SetRoute(CEntireRouteList* route) { m_pRoute = route; }
    int OnAppNotify(int code, void* data);
    CProfileImage& GetBuilder() { return *m_pBuilder; }
    bool IsTimerRunning() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Hidden (a cockpit page left, another tab chosen, the main window under
    // the cockpit), it lets its pictures go: shown again, it draws them anew,
    // as after the receiver's refresh.
    void hideEvent(QHideEvent* event) override;

private:
    void OnTimer();

    // The catalogue's folders, where the airspace files lie.
    CDataFileFolders m_folders;
    std::unique_ptr<CProfileImage> m_pBuilder;
    CEntireRouteList* m_pRoute = nullptr;
    QTimer* m_pTimer;
};
