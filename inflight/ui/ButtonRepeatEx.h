#pragma once
// A picture button that repeats: while held it sends its command every
// 100 ms, and once more when released inside it.

#include <QBasicTimer>
#include <QWidget>

#include <functional>
#include <string>

class CButtonRepeatEx : public QWidget {
public:
    static constexpr int kRepeatMs = 100;

    CButtonRepeatEx(QWidget* parent, int id, const std::string& picture, std::function<void(int id)> onCommand);

    int GetId() const { return m_id; }
    bool IsHeld() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_id;
    std::string m_picture;
    std::function<void(int id)> m_onCommand;
    QBasicTimer m_timer;
};
