#pragma once
// The window the 3-D terrain view ("highway in the sky") is drawn into. It
// redraws at every GPS fix and hands every notification to the view, which
// applies viewpoint steps and setting changes itself. The view reads the
// map's tiles and terrain and the cockpit's trip.

#include <QWidget>

#include <memory>

class CHitsPrefs;
class CTerrainViewWnd;

class CHitsWnd : public QWidget {
public:
    // The settings are the page layout's, not owned; without them the view
    // keeps default settings of its own.
    CHitsWnd(CHitsPrefs* settings, QWidget* parent);
    ~CHitsWnd() override;

    void OnAppNotify(int code, void* data);

    CTerrainViewWnd* GetTerrainView() const { return m_pTerrain; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<CHitsPrefs> m_pOwnSettings;
    CTerrainViewWnd* m_pTerrain;
};
