#pragma once
// A window that shows a 3-D terrain view: every paint draws a frame of the
// window's size and shows it; a resize makes a new view, whose patch is
// built around the eye at its first frame, as does a window shown again
// after it was hidden. The window's owner keeps the settings and passes the
// view's notifications on through OnAppNotify.

#include "TerrainManager.h"

#include <QWidget>

#include <memory>

class CHITSTerrain;
class CHitsPrefs;

class CTerrainViewWnd : public QWidget {
    Q_OBJECT
public:
    // The settings and sources must outlive the window.
    CTerrainViewWnd(CHitsPrefs* settings, const STerrainSources& sources, QWidget* parent = nullptr);
    ~CTerrainViewWnd() override;

    // The view's commands (NOTIFY_TERRAIN_*); a command repaints.
    void OnAppNotify(int code, void* data);
    // Null until the first paint, after a resize and while hidden.
    CHITSTerrain* GetView() const { return m_pView.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CHitsPrefs* m_pSettings;
    STerrainSources m_sources;
    std::unique_ptr<CHITSTerrain> m_pView;
};
