#pragma once
// The window the 3-D terrain view ("highway in the sky") is drawn into. It
// redraws at every GPS fix and hands every notification to the view, which
// applies viewpoint steps and setting changes itself.
//
// The 3-D renderer is not part of this build yet: until it is, the window
// shows a plain placeholder and keeps the settings it will be made from.

#include <QWidget>

class CHitsPrefs;

class CHitsWnd : public QWidget {
public:
    // The settings are the page layout's, not owned.
    CHitsWnd(CHitsPrefs* settings, QWidget* parent);

    void OnAppNotify(int code, void* data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CHitsPrefs* m_pSettings;
};
